# A second copy of the game on a profile that another copy holds says so and ends with exit code 3,
# leaving the save alone; once the first copy has gone, the profile plays again.
# Usage: cmake -DCONVOY=<binary> -DWORK=<scratch dir> -P profile_in_use.cmake
foreach(required CONVOY WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "profile_in_use.cmake needs -D${required}=...")
  endif()
endforeach()

set(dir "${WORK}/profile_in_use")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}/profile")
file(WRITE "${dir}/play.script" "prefs set PlayerLevel int 4\nquit\n")

# flock(1) holds the lock the first copy would hold while the second copy starts.
execute_process(
  COMMAND flock "${dir}/profile/profile.lock" "${CONVOY}" --headless --profile "${dir}/profile" --script
          "${dir}/play.script"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code
  TIMEOUT 60)
if(NOT code STREQUAL "3")
  message(FATAL_ERROR "second copy: exit code ${code}, expected 3\nstdout:\n${out}\nstderr:\n${err}")
endif()
string(FIND "${err}" "is in use by another copy of Convoy" found)
if(found EQUAL -1)
  message(FATAL_ERROR "second copy did not say the profile is in use:\n${err}")
endif()
string(FIND "${err}" "--profile" found)
if(found EQUAL -1)
  message(FATAL_ERROR "second copy did not name --profile:\n${err}")
endif()
if(EXISTS "${dir}/profile/prefs.sqlite")
  message(FATAL_ERROR "second copy opened the save")
endif()

execute_process(
  COMMAND "${CONVOY}" --headless --profile "${dir}/profile" --script "${dir}/play.script"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code
  TIMEOUT 60)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "a copy alone: exit code ${code}, expected 0\nstderr:\n${err}")
endif()
file(REMOVE_RECURSE "${dir}")
