# A short autoplay run writes its table with the expected columns and rows and the plot beside it, and
# says on the console what it played; a report that cannot be written fails the run with exit code 1.
# Usage: cmake -DCONVOY=<binary> -DWORK=<scratch dir> -P autoplay_report.cmake
foreach(required CONVOY WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "autoplay_report.cmake needs -D${required}=...")
  endif()
endforeach()

set(dir "${WORK}/autoplay_report")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")

# Three game minutes: time for the first purchases, merges and level-ups.
execute_process(
  COMMAND "${CONVOY}" --headless --autoplay 0.05 --seed 7 --report "${dir}/run.csv"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code
  TIMEOUT 120)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "short run: exit code ${code}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT out MATCHES "autoplay: 0\\.05 h played, player level [0-9]+, vehicle level [0-9]+")
  message(FATAL_ERROR "short run: no summary line\nstdout:\n${out}")
endif()

file(STRINGS "${dir}/run.csv" rows)
list(GET rows 0 header)
if(NOT header STREQUAL "kind,seconds,name,value")
  message(FATAL_ERROR "run.csv: header '${header}'")
endif()
list(POP_FRONT rows)
foreach(row IN LISTS rows)
  if(NOT row MATCHES "^(milestone|timeline|stretch|total|day),[0-9]+\\.[0-9][0-9],[a-z_]+,[0-9.e+-]+$")
    message(FATAL_ERROR "run.csv: malformed row '${row}'")
  endif()
endforeach()
set(wanted
    "milestone,0.00,player_level,1" "milestone,0.00,vehicle_level,1" "milestone,[0-9.]+,player_level,2"
    "timeline,0.00,coins," "timeline,60.00,income," "timeline,120.00,waves_lost,"
    "total,180.00,waves_cleared," "total,180.00,longest_unaffordable," "day,180.00,day,1"
    "day,180.00,active_seconds,180.00" "day,180.00,shop_buys,")
foreach(want IN LISTS wanted)
  if(NOT "${rows}" MATCHES "(^|;)${want}")
    message(FATAL_ERROR "run.csv lacks a row '${want}'")
  endif()
endforeach()

file(READ "${dir}/run.svg" svg)
if(NOT svg MATCHES "^<svg xmlns=\"http://www.w3.org/2000/svg\"" OR NOT svg MATCHES "</svg>\n$")
  message(FATAL_ERROR "run.svg is not one svg element")
endif()

execute_process(
  COMMAND "${CONVOY}" --autoplay 0.001 --report "${dir}/missing/run.csv"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code
  TIMEOUT 60)
if(NOT code STREQUAL "1" OR NOT err MATCHES "convoy: cannot write the report .*missing/run.csv")
  message(FATAL_ERROR "unwritable report: exit code ${code}\nstderr:\n${err}")
endif()
file(REMOVE_RECURSE "${dir}")
