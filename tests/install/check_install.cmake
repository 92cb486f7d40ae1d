# cmake -D build=... -D stage=... -D prefix=... -D bindir=... -D datadir=... -D data_from_bin=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${stage})
set(ENV{DESTDIR} ${stage})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

set(root ${stage}${prefix})
set(program ${root}/${bindir}/chaman)
if(NOT EXISTS ${program} OR IS_DIRECTORY ${program})
    message(FATAL_ERROR "no program at ${program}")
endif()

# The program looks for its assets at this path from its own folder: every asset of the build must be there.
set(assets ${root}/${bindir}/${data_from_bin}/chaman)
file(GLOB_RECURSE built RELATIVE ${build}/assets FOLLOW_SYMLINKS ${build}/assets/*)
file(GLOB_RECURSE installed RELATIVE ${assets} ${assets}/*)
list(REMOVE_ITEM built ${installed})
if(built)
    message(FATAL_ERROR "not installed beside the program: ${built}")
endif()

set(entry ${root}/${datadir}/applications/chaman.desktop)
file(READ ${entry} text)
foreach(line IN ITEMS "[Desktop Entry]" "Type=Application" "Name=Chaman" "Name[fa]=چمن" "Exec=${prefix}/${bindir}/chaman"
        "Icon=chaman" "Categories=Game;SportsGame;")
    string(FIND "\n${text}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${entry} lacks the line ${line}")
    endif()
endforeach()

set(icons ${root}/${datadir}/icons/hicolor)
file(READ ${icons}/scalable/apps/chaman.svg svg LIMIT 256)
if(NOT svg MATCHES "^<svg ")
    message(FATAL_ERROR "the scalable icon is not an SVG")
endif()
# A PNG's header gives its width and height as two big-endian words after the sixteen bytes of signature and tag.
file(READ ${icons}/256x256/apps/chaman.png png HEX LIMIT 24)
if(NOT png MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$" OR NOT CMAKE_MATCH_1 STREQUAL "00000100"
   OR NOT CMAKE_MATCH_2 STREQUAL "00000100")
    message(FATAL_ERROR "the 256 px icon is not a 256 × 256 PNG: ${png}")
endif()
