# Where a headless run takes its script from: "-" is standard input, as for most tools, and a directory
# is an error (exit code 2 and a line naming it), not an empty run.
# Usage: cmake -DCONVOY=<binary> -DWORK=<scratch dir> -P script_argument.cmake
foreach(required CONVOY WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "script_argument.cmake needs -D${required}=...")
  endif()
endforeach()

set(dir "${WORK}/script_argument")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}/profile" "${dir}/a_directory")
file(WRITE "${dir}/input.script" "prefs set PlayerLevel int 7\nprefs get PlayerLevel\n")

execute_process(
  COMMAND "${CONVOY}" --headless --profile "${dir}/profile" --script -
  INPUT_FILE "${dir}/input.script"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code
  TIMEOUT 60)
if(NOT code STREQUAL "0" OR NOT out STREQUAL "{\"key\":\"PlayerLevel\",\"type\":\"int\",\"value\":7}\n")
  message(FATAL_ERROR "--script -: exit code ${code}, expected 0 and the pref read back\nstdout:\n${out}\nstderr:\n${err}")
endif()

execute_process(
  COMMAND "${CONVOY}" --headless --profile "${dir}/profile" --script "${dir}/a_directory"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code
  TIMEOUT 60)
if(NOT code STREQUAL "2")
  message(FATAL_ERROR "a directory as the script: exit code ${code}, expected 2\nstdout:\n${out}\nstderr:\n${err}")
endif()
string(FIND "${err}" "convoy: the script ${dir}/a_directory is a directory" at)
if(at EQUAL -1)
  message(FATAL_ERROR "a directory as the script: stderr does not say so\nstderr:\n${err}")
endif()
file(REMOVE_RECURSE "${dir}")
