# The libraries of the source folders (see HACKING.md for the layers).

# quorvid_autogen_follows_sources(target source...)
# Sources come from globs, so a new file changes no CMakeLists.txt, and in an existing build
# folder moc would not look at it (a "#include \"x.moc\"" not found, a meta-object missing at
# link time): moc's step reruns for the files it read last time, and AUTOGEN_TARGET_DEPENDS does
# not make it rerun with Ninja. So the target also holds a header listing its sources, rewritten
# only when the list changes; moc reads it, and a new list makes moc's step run again.
function(quorvid_autogen_follows_sources target)
    set(list_header ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.h)
    string(REPLACE ";" "\n// " content "${ARGN}")
    file(CONFIGURE OUTPUT ${list_header} CONTENT "// The sources of ${target}.\n// ${content}\n")
    target_sources(${target} PRIVATE ${list_header})
endfunction()

# quorvid_add_library(name [RECURSE] [EXCLUDE file...] [EXCLUDE_FOLDERS folder...] LINKS target...)
# A static library of the .cpp files in the calling folder but the EXCLUDE files; subfolders only
# with RECURSE (the kit), but the EXCLUDE_FOLDERS, since a ui/ subfolder is a library of its own. Includes are written from
# the source root ("state/shared_state.h"); scripts/check-layers.py keeps them to the library's
# layer. A folder without sources yet gives an interface library with the same links, so the
# change that brings its first file only adds the file.
function(quorvid_add_library name)
    cmake_parse_arguments(ARG "RECURSE" "" "EXCLUDE;EXCLUDE_FOLDERS;LINKS" ${ARGN})
    if(ARG_RECURSE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    foreach(file ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
    foreach(folder ${ARG_EXCLUDE_FOLDERS})
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    endforeach()
    if(sources)
        add_library(${name} STATIC ${sources})
        quorvid_autogen_follows_sources(${name} ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} ${scope} ${ARG_LINKS})
endfunction()
