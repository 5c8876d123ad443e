# The subsystems are OBJECT libraries, so that the creators they register from
# static initialisers are always linked. CMake hands an object library's
# objects only to its direct consumers; kavlen_link_layers links a target
# with the given libraries and every object library they depend on.
function(kavlen_collect_object_libraries out)
  set(result "")
  foreach(lib ${ARGN})
    if(TARGET ${lib})
      get_target_property(type ${lib} TYPE)
      if(type STREQUAL "OBJECT_LIBRARY")
        list(APPEND result ${lib})
        get_target_property(deps ${lib} LINK_LIBRARIES)
        if(deps)
          kavlen_collect_object_libraries(nested ${deps})
          list(APPEND result ${nested})
        endif()
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(kavlen_link_layers target)
  kavlen_collect_object_libraries(layers ${ARGN})
  target_link_libraries(${target} PRIVATE ${ARGN} ${layers})
endfunction()
