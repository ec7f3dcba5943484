# Regenerates the art into a scratch copy of the pack and fails when any file
# differs from the one in the repository: the committed art is what the
# drawings and the levels' tables make now.
#   cmake -DMAKE_ART=... -DPACK=assets/game -DSCRATCH=dir -P check_pack.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
file(GLOB pack_json "${PACK}/*.json")
file(COPY ${pack_json} DESTINATION "${SCRATCH}")
execute_process(COMMAND "${MAKE_ART}" "${SCRATCH}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_art failed (${rc})")
endif()
set(stale "")
file(GLOB written "${SCRATCH}/*.json")
foreach(f ${written})
  get_filename_component(name "${f}" NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${f}" "${PACK}/${name}" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "the art in ${PACK} is not what make_art writes now: ${stale}\n"
                      "run build/tools/make_art ${PACK} and commit the result")
endif()
