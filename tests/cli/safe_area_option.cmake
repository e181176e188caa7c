# --safe-area TOP,BOTTOM: insets that make no sense end with exit code 2 and a line naming the value;
# sound ones start the game as a notched phone (here, for a screenshot).
# Usage: cmake -DCONVOY=<binary> -DWORK=<scratch dir> -P safe_area_option.cmake
foreach(required CONVOY WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "safe_area_option.cmake needs -D${required}=...")
  endif()
endforeach()

set(dir "${WORK}/safe_area_option")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")

# Each case: a name, the value, and a text the error line must hold.
set(cases
    "one inset|60|got '60'"
    "letters|top,10|got 'top,10'"
    "negative|-5,10|got '-5,10'"
    "not a number|nan,0|got 'nan,0'"
    "three insets|10,10,10|got '10,10,10'")

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 why)
  list(GET parts 1 value)
  list(GET parts 2 want)
  execute_process(
    COMMAND "${CONVOY}" --safe-area "${value}" --screenshot "${dir}/shot.png" --profile "${dir}/profile"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE code
    TIMEOUT 60)
  if(NOT code STREQUAL "2")
    message(FATAL_ERROR "${why}: exit code ${code}, expected 2\nstderr:\n${err}")
  endif()
  string(FIND "${err}" "--safe-area needs TOP,BOTTOM in logical pixels, ${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${why}: stderr lacks '${want}'\nstderr:\n${err}")
  endif()
  if(EXISTS "${dir}/shot.png")
    message(FATAL_ERROR "${why}: a screenshot was written")
  endif()
endforeach()

execute_process(
  COMMAND "${CONVOY}" --safe-area 60,40 --screenshot "${dir}/shot.png" --frames 3 --profile "${dir}/profile"
  ERROR_VARIABLE err
  RESULT_VARIABLE code
  TIMEOUT 60)
if(NOT code STREQUAL "0" OR NOT EXISTS "${dir}/shot.png")
  message(FATAL_ERROR "a notched start: exit code ${code}, no screenshot\nstderr:\n${err}")
endif()
file(REMOVE_RECURSE "${dir}")
