# chaman_layer(FOLDER USES targets...) makes the folder a library of the same name.
#
# Its headers are published through an include root that holds a link to this folder and nothing else,
# so including from a layer that is not listed under USES fails to compile.
function(chaman_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" USES)
    cmake_path(ABSOLUTE_PATH folder)
    cmake_path(GET folder FILENAME name)

    set(root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${root})
    target_link_libraries(${name} ${scope} ${layer_USES})
endfunction()
