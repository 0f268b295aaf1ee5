# Plays one monkey seed twice and fails, naming the first line that differs, unless both runs played the same
# steps and saw the same screens at each step: a failure must repeat with its seed. Frame counts that differ are
# named, not failed.
#   cmake -DDRIVE=<corvala-drive> -DCONTENT=<packed content> -DOUT=<folder> -DSEED=N -DSTEPS=N -P MonkeyRepeats.cmake

file(REMOVE_RECURSE ${OUT})
foreach(run first second)
  execute_process(COMMAND ${DRIVE} --monkey ${STEPS} --seed ${SEED} --out ${OUT}/${run} --content ${CONTENT}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} run of seed ${SEED} failed (${status}):\n${output}${errors}")
  endif()
  file(STRINGS ${OUT}/${run}/monkey-${SEED}.steps ${run})
endforeach()

list(LENGTH first count)
list(LENGTH second second_count)
if(second_count LESS count)
  set(count ${second_count})
endif()
math(EXPR last "${count} - 1")
set(frames_from "")
foreach(i RANGE ${last})
  list(GET first ${i} a)
  list(GET second ${i} b)
  if(NOT a STREQUAL b)
    math(EXPR line "${i} + 1")
    # A step or a screen that differs fails. A frame count alone may differ on a loaded machine (a reply that keeps
    # the stand-in longer than a frame waits lets game time run on), and the steps after it still repeat.
    string(REGEX REPLACE "; frame [0-9]+$" "" a_shown "${a}")
    string(REGEX REPLACE "; frame [0-9]+$" "" b_shown "${b}")
    if(NOT a_shown STREQUAL b_shown)
      message(FATAL_ERROR "seed ${SEED} did not repeat: line ${line} of the step logs differs\n  first:  ${a}\n"
        "  second: ${b}")
    endif()
    if(frames_from STREQUAL "")
      set(frames_from "${line}")
    endif()
  endif()
endforeach()
if(NOT second_count EQUAL count OR count EQUAL 0)
  message(FATAL_ERROR "seed ${SEED} did not repeat: the step logs are of different lengths")
endif()
if(NOT frames_from STREQUAL "")
  message(STATUS "seed ${SEED} repeated its steps and screens; the frame counts differ from line ${frames_from}")
else()
  message(STATUS "seed ${SEED} repeated: ${count} lines alike")
endif()
