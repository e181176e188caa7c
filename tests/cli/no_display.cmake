# Plain `convoy` on a machine with no display ends at once with exit code 1 and a line that says there is
# no display and how to run headless, instead of an error from the window system and a game nobody sees.
# Usage: cmake -DCONVOY=<binary> -DWORK=<scratch dir> -P no_display.cmake
foreach(required CONVOY WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "no_display.cmake needs -D${required}=...")
  endif()
endforeach()

set(dir "${WORK}/no_display")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}/profile")

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
          "${CONVOY}" --profile "${dir}/profile"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code
  TIMEOUT 20)
if(NOT code STREQUAL "1")
  message(FATAL_ERROR "no display: exit code ${code}, expected 1\nstdout:\n${out}\nstderr:\n${err}")
endif()
foreach(want "convoy: no display to open the window on" "convoy --headless --script FILE")
  string(FIND "${err}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no display: stderr lacks '${want}'\nstderr:\n${err}")
  endif()
endforeach()
string(FIND "${err}" "XDG_RUNTIME_DIR" xdg)
if(NOT xdg EQUAL -1)
  message(FATAL_ERROR "no display: the window system was still tried\nstderr:\n${err}")
endif()
file(REMOVE_RECURSE "${dir}")
