# Remote configuration fetched from a file address ($CONVOY_REMOTE_URL) replaces the defaults, a decimal
# comma included; a document that is not JSON leaves the defaults; a plain http address elsewhere is
# refused.
# Usage: cmake -DCONVOY=<binary> -DWORK=<scratch dir> -P remote_file.cmake
foreach(required CONVOY WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "remote_file.cmake needs -D${required}=...")
  endif()
endforeach()

set(dir "${WORK}/remote_file")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${dir}/good.json" "{\"inter_delay\": \"2,5\", \"update_skip\": \"TRUE\", \"rewarded_count_1\": \"abc\"}")
file(WRITE "${dir}/garbage.json" "<html>down for maintenance</html>")
file(WRITE "${dir}/dump.script" "start\nadvance 2\ndump\n")

function(run_with url)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "CONVOY_REMOTE_URL=${url}"
            "${CONVOY}" --headless --script "${dir}/dump.script"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE code
    TIMEOUT 60)
  if(NOT code STREQUAL "0")
    message(FATAL_ERROR "${url}: exit code ${code}\nstderr:\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

run_with("file://${dir}/good.json")
foreach(wanted "\"inter_delay\":2.5" "\"update_skip\":true" "\"rewarded_count_1\":2")
  string(FIND "${out}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "good document: the dump lacks ${wanted}\n${out}\nstderr:\n${err}")
  endif()
endforeach()

run_with("file://${dir}/garbage.json")
string(FIND "${out}" "\"inter_delay\":null" at)
string(FIND "${err}" "not a JSON object" said)
if(at EQUAL -1 OR said EQUAL -1)
  message(FATAL_ERROR "garbage document: not the defaults\n${out}\nstderr:\n${err}")
endif()

run_with("http://config.example.com/remote.json")
string(FIND "${err}" "refused remote configuration address" said)
if(said EQUAL -1)
  message(FATAL_ERROR "plain address: not refused\nstderr:\n${err}")
endif()
