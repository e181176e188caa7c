# Analytics reach analytics.jsonl in the profile only after the player's yes, in the order they happened:
# none are written while the answer is open, five queued events are written after a yes, and a no drops
# them.
# Usage: cmake -DCONVOY=<binary> -DWORK=<scratch dir> -P analytics_file.cmake
foreach(required CONVOY WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "analytics_file.cmake needs -D${required}=...")
  endif()
endforeach()

set(dir "${WORK}/analytics_file")
# Five events: the update prompt shown, closed, shown, closed, shown.
set(five_events "start\nalert update\npress message.close\nalert update\npress message.close\nalert update\n")

# Runs `script` on a fresh profile and answers the lines of its analytics.jsonl in `lines`.
function(run_profile name script)
  set(profile "${dir}/${name}")
  file(REMOVE_RECURSE "${profile}")
  file(MAKE_DIRECTORY "${profile}")
  file(WRITE "${dir}/${name}.script" "${script}")
  execute_process(
    COMMAND "${CONVOY}" --headless --profile "${profile}" --script "${dir}/${name}.script"
    OUTPUT_QUIET
    ERROR_VARIABLE err
    RESULT_VARIABLE code
    TIMEOUT 60)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${name}: exit code ${code}\nstderr:\n${err}")
  endif()
  set(lines)
  if(EXISTS "${profile}/analytics.jsonl")
    file(STRINGS "${profile}/analytics.jsonl" lines)
  endif()
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

run_profile(unanswered "${five_events}advance 5\n")
list(LENGTH lines count)
if(NOT count EQUAL 0)
  message(FATAL_ERROR "unanswered: ${count} events written before consent:\n${lines}")
endif()

run_profile(yes "${five_events}advance 1\nconsent analytics yes\nadvance 1\n")
set(wanted show close show close show)
list(LENGTH lines count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "yes: ${count} events written, not 5:\n${lines}")
endif()
foreach(index RANGE 4)
  list(GET lines ${index} line)
  list(GET wanted ${index} kind)
  if(NOT line MATCHES "^\\{\"event\":\"update_dialog_${kind}(_press)?\",\"parameters\":\\{\"item_id\":0,")
    message(FATAL_ERROR "yes: event ${index} is not the ${kind} event: ${line}")
  endif()
endforeach()

run_profile(no "${five_events}advance 1\nconsent analytics no\nconsent analytics yes\nadvance 1\n")
list(LENGTH lines count)
if(NOT count EQUAL 0)
  message(FATAL_ERROR "no: ${count} refused events written:\n${lines}")
endif()
