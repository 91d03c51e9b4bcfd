# Refuses an include that crosses the layers: cmake -DROOT=<source folder> -P CheckLayers.cmake
# Each core module and the window layer name what they must never include, their tests
# included; the window layer (src/ui) may include every core module but no toolkit, and only its
# shells (src/ui/qt, src/ui/win32) may include Qt or the system's window headers. An include is
# ours when its path starts with a module's folder ("engine/...", also after "../" or "src/"),
# and Qt when it names a Qt header (<QString>, <QtCore/...>).
cmake_minimum_required(VERSION 3.25)
set(forbidden_engine ui Qt)
set(forbidden_notation engine settings ui Qt)
set(forbidden_text engine notation settings ui Qt)
set(forbidden_settings engine notation ui Qt)
set(forbidden_ui Qt)
# The shells beneath the window layer's folder, each with a toolkit of its own.
set(shells qt win32)

set(crossings 0)
foreach(module engine notation text settings ui)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ROOT}
         ${ROOT}/src/${module}/*.h ${ROOT}/src/${module}/*.hpp ${ROOT}/src/${module}/*.cpp)
    foreach(shell IN LISTS shells)
        list(FILTER files EXCLUDE REGEX "^src/${module}/${shell}/")
    endforeach()
    list(SORT files)
    foreach(file IN LISTS files)
        file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*$" "\\1" target "${line}")
            set(layer "")
            if(target MATCHES "^<Qt?[A-Z][A-Za-z0-9_]*(/|>)")
                set(layer Qt)
            elseif(target MATCHES "^[<\"](\\.\\./)*(src/)?(engine|notation|text|settings|ui)/")
                set(layer ${CMAKE_MATCH_3})
            endif()
            if(layer AND layer IN_LIST forbidden_${module})
                message(NOTICE "${file}: includes ${target}, but ${module} must not reach ${layer}")
                math(EXPR crossings "${crossings} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(crossings GREATER 0)
    message(FATAL_ERROR "${crossings} includes cross the layers")
endif()
message(STATUS "No include crosses the layers")
