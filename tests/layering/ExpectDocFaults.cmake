# Runs the manual's check on the fixture tree and fails unless it reports exactly the faults the fixture
# holds: a link to a missing page and to a missing section, a page named that is missing (in a page and in
# a test), a missing script, and options no program takes (on command lines, continued lines and the lwhost
# page); what exists (a link up to the README, scripts/run's own option) is not reported.
execute_process(
  COMMAND ${PYTHON} ${CHECK} ${FIXTURE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
set(expected
  "README.md:8: link to a missing file docs/lost.md"
  "README.md:8: link to a missing section docs/road.md#nowhere"
  "README.md:5: shows a missing script scripts/missing"
  "docs/lwhost.md:3: lwhost has no option --ui-fancy"
  "docs/road.md:4: names a missing page docs/gone.md"
  "docs/road.md:3: lwhost has no option --no-such-option"
  "docs/road.md:3: run has no option --wrong"
  "docs/road.md:6: lwhost has no option --bogus"
  "tests/Some.cpp:1: names a missing page docs/absent.md")
set(failed "")
if(rc EQUAL 0)
  list(APPEND failed "the check passed")
endif()
foreach(fault IN LISTS expected)
  string(FIND "${out}" "docs: ${fault}\n" at)
  if(at EQUAL -1)
    list(APPEND failed "not reported: ${fault}")
  endif()
endforeach()
string(REGEX MATCHALL "docs: [^\n]*\n" lines "${out}")
list(LENGTH lines reported)
list(LENGTH expected wanted)
if(NOT reported EQUAL wanted)
  list(APPEND failed "${reported} faults reported, ${wanted} expected")
endif()
if(failed)
  string(REPLACE ";" "\n  " failed "${failed}")
  message(FATAL_ERROR "the manual's check on the fixture:\n  ${failed}\noutput:\n${out}")
endif()
