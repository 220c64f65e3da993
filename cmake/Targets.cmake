# dollforge_layer(<name> <folder> [PUBLIC ...] [PRIVATE ...]): one library from every source file below a folder.
function(dollforge_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# dollforge_program(<name> SOURCES ... LINK ...): an executable. Components register themselves and are often named
# only by templates, so the layers that hold components are linked whole.
function(dollforge_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINK")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE
        "WHOLE_ARCHIVE,engine,quordebugconsole,quoreditor,uikit,modules,game")
endfunction()
