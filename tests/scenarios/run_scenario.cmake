# Runs one scenario script on a fresh profile and compares what it prints with NAME.expected, byte for
# byte. NAME.exit, when present, holds the exit code the run must end with (0 otherwise); NAME.stderr,
# when present, holds a text the run's standard error must contain.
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

execute_process(
  COMMAND "${CONVOY}" --headless --profile "${profile}" --seed 1 --script "${SCRIPT}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code)
file(REMOVE_RECURSE "${profile}")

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
