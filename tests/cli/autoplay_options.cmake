# Arguments that cannot start an autoplay run: each ends with exit code 2, a line naming what is wrong,
# and the usage. Nothing is played and no report is written.
# Usage: cmake -DCONVOY=<binary> -DWORK=<scratch dir> -P autoplay_options.cmake
foreach(required CONVOY WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "autoplay_options.cmake needs -D${required}=...")
  endif()
endforeach()

set(dir "${WORK}/autoplay_options")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")

# Each case: a name, the arguments separated by "|", and a text the error line must hold.
set(cases
    "letters|--autoplay|abc|--autoplay needs a number of game hours above 0 and at most 8760, got 'abc'"
    "zero|--autoplay|0|got '0'"
    "negative|--autoplay|-1|got '-1'"
    "not a number|--autoplay|nan|got 'nan'"
    "endless|--autoplay|inf|got 'inf'"
    "past a year|--autoplay|9000|got '9000'"
    "a unit after the number|--autoplay|2h|got '2h'"
    "no value|--autoplay|--autoplay needs a value"
    "a report without a run|--headless|--report|${dir}/lonely.csv|--report goes with --autoplay"
    "a script beside it|--autoplay|1|--script|none.script|--autoplay plays on its own"
    "a window beside it|--autoplay|1|--window|--frames|3|--autoplay plays on its own")

foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts why)
  list(POP_BACK parts want)
  execute_process(
    COMMAND "${CONVOY}" ${parts}
    WORKING_DIRECTORY "${dir}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE code
    TIMEOUT 60)
  if(NOT code STREQUAL "2")
    message(FATAL_ERROR "${why}: exit code ${code}, expected 2\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  string(FIND "${err}" "${want}" at)
  if(NOT err MATCHES "^convoy: --" OR at EQUAL -1)
    message(FATAL_ERROR "${why}: stderr lacks 'convoy: ...${want}'\nstderr:\n${err}")
  endif()
  string(FIND "${err}" "--autoplay HOURS [--mixed] [--report FILE]" usage)
  if(usage EQUAL -1)
    message(FATAL_ERROR "${why}: stderr lacks the usage\nstderr:\n${err}")
  endif()
  if(EXISTS "${dir}/autoplay.csv" OR EXISTS "${dir}/lonely.csv")
    message(FATAL_ERROR "${why}: a report was written")
  endif()
endforeach()
file(REMOVE_RECURSE "${dir}")
