# vw_add_subdirs(<folder>): add every direct subfolder of <folder> that has a CMakeLists.txt,
# so a new tool, app or test folder needs no edit elsewhere.
function(vw_add_subdirs folder)
  file(GLOB children LIST_DIRECTORIES true ${folder}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
