# Runs the layer check on the fixture tree and fails unless it reports exactly the wrong edges the
# fixture holds (and nothing of the allowed ones).
execute_process(
  COMMAND ${CMAKE_COMMAND} -DLW_ROOT=${FIXTURE} -DLW_TARGET_GRAPH=${FIXTURE}/targets.txt -P ${CHECK}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
set(expected
  "Sources/core/Low.h (base core) includes \"cabinet/CabinetUnit.h\" (domain cabinet)"
  "Sources/core/UsesHost.cpp (base core) includes \"host/Document.h\" (host)"
  "Sources/hostobjects/Handle.h (base hostobjects) includes \"geometry/Plane.h\" (base geometry)"
  "Sources/cabinet/CabinetUnit.h (domain cabinet) includes \"registration/Frame.h\" (shell)"
  "platform/sdk/Types.h (sdk) includes \"core/Low.h\" (base core)"
  "apps/lwhost/main.cpp (app) includes \"core/Low.h\" (base core)"
  "apps/lwhost/main.cpp (app) includes \"../../lwpatch/Patch.h\" (lwpatch)"
  "lwpatch/Patch.cpp (lwpatch) includes \"sdk/Types.h\" (sdk)"
  "target lwpatch_core (lwpatch) links lw_sdk (sdk)"
  "target lw_hostobjects (base hostobjects) links lw_geometry (base geometry)"
  "target lw_core (base core) links lw_cabinet (domain cabinet)"
  "target lw_cabinet (domain cabinet) links lw_frame (domain frame)"
  "target lw_plugin (plug-in) links lw_host (host)"
  "cycle lw_core -> lw_cabinet -> lw_core"
  "cycle lw_cabinet -> lw_frame -> lw_cabinet")
set(failed "")
if(rc EQUAL 0)
  list(APPEND failed "the check passed")
endif()
foreach(edge IN LISTS expected)
  string(FIND "${out}" "layering: ${edge}\n" at)
  if(at EQUAL -1)
    list(APPEND failed "not reported: ${edge}")
  endif()
endforeach()
string(REGEX MATCHALL "layering: [^\n]*\n" reported "${out}")
list(LENGTH reported n_reported)
list(LENGTH expected n_expected)
if(NOT n_reported EQUAL n_expected)
  list(APPEND failed "reported ${n_reported} edges, expected ${n_expected}")
endif()
if(failed)
  list(JOIN failed "\n" failed)
  message(FATAL_ERROR "${failed}\n--- output of the check:\n${out}")
endif()
