# Runs one scenario script on a fresh profile and compares what it prints with NAME.expected, byte for
# byte. NAME.exit, when present, holds the exit code the run must end with (0 otherwise); NAME.stderr,
# when present, holds a text the run's standard error must contain. NAME.data/, when present, holds tables
# that replace the shipped ones: the run reads a copy of data/ with those files laid over it, through
# CONVOY_DATA_DIR.
# Usage: cmake -DCONVOY=<binary> -DSCRIPT=<NAME.script> -DWORK=<scratch dir> -P run_scenario.cmake
foreach(required CONVOY SCRIPT WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_scenario.cmake needs -D${required}=...")
  endif()
endforeach()

get_filename_component(dir "${SCRIPT}" DIRECTORY)
get_filename_component(name "${SCRIPT}" NAME_WE)
set(profile "${WORK}/${name}-profile")
file(REMOVE_RECURSE "${profile}")
file(MAKE_DIRECTORY "${profile}")

# The game follows the desktop's language at the end of the first lesson: every run reads the plain locale.
set(run_env "${CMAKE_COMMAND}" -E env LC_ALL=C)
set(run_with_data)
if(IS_DIRECTORY "${dir}/${name}.data")
  get_filename_component(shipped "${dir}/../../data" ABSOLUTE)
  set(data "${WORK}/${name}-data")
  file(REMOVE_RECURSE "${data}")
  file(COPY "${shipped}/" DESTINATION "${data}")
  # COPY skips a file whose time stamp matches the one it would replace, as a fresh checkout's do; the
  # replacement tables must always win, so each one is copied explicitly.
  file(GLOB_RECURSE replacements RELATIVE "${dir}/${name}.data" "${dir}/${name}.data/*")
  foreach(replacement IN LISTS replacements)
    file(COPY_FILE "${dir}/${name}.data/${replacement}" "${data}/${replacement}")
  endforeach()
  set(run_with_data "CONVOY_DATA_DIR=${data}")
endif()

execute_process(
  COMMAND ${run_env} ${run_with_data} "${CONVOY}" --headless --profile "${profile}" --seed 1 --script "${SCRIPT}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code)
file(REMOVE_RECURSE "${profile}")
if(run_with_data)
  file(REMOVE_RECURSE "${data}")
endif()

set(want_code 0)
if(EXISTS "${dir}/${name}.exit")
  file(STRINGS "${dir}/${name}.exit" want_code LIMIT_COUNT 1)
endif()
if(NOT "${code}" STREQUAL "${want_code}")
  message(FATAL_ERROR "${name}: exit code ${code}, expected ${want_code}\nstderr:\n${err}")
endif()

file(READ "${dir}/${name}.expected" want)
if(NOT out STREQUAL want)
  file(WRITE "${WORK}/${name}.actual" "${out}")
  message(FATAL_ERROR "${name}: output differs from ${name}.expected (actual output in ${WORK}/${name}.actual)\n"
                      "--- expected\n${want}--- actual\n${out}")
endif()

if(EXISTS "${dir}/${name}.stderr")
  file(READ "${dir}/${name}.stderr" want_err)
  string(STRIP "${want_err}" want_err)
  string(FIND "${err}" "${want_err}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: stderr lacks '${want_err}'\nstderr:\n${err}")
  endif()
endif()
