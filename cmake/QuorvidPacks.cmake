# Helpers of the demo packs' build files (packs/demo, packs/pop_demo, packs/omf_demo).

# quorvid_add_pack_tool(name source [LIBS ...])
# A small host program that makes pack files at build time. It uses no Qt classes, so moc is off.
function(quorvid_add_pack_tool name source)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_executable(${name} ${source})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    if(ARG_LIBS)
        target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

# quorvid_copy_pack_files(source_dir pack_dir)
# Copies every file under packs/common (what every demo pack ships: DOSBox's key bindings), then
# every file under source_dir, into pack_dir as it is (CR LF text stays), at configure time;
# configure_file re-runs when a pack file changes. The pack's "dosbox/dosbox" script is made
# executable, as the launcher starts it.
function(quorvid_copy_pack_files source_dir pack_dir)
    foreach(dir ${PROJECT_SOURCE_DIR}/packs/common ${source_dir})
        file(GLOB_RECURSE files RELATIVE ${dir} CONFIGURE_DEPENDS ${dir}/*)
        foreach(file ${files})
            configure_file(${dir}/${file} ${pack_dir}/${file} COPYONLY)
        endforeach()
    endforeach()
    file(CHMOD ${pack_dir}/dosbox/dosbox PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

# quorvid_copy_album_files(pack_dir)
# What every demo pack's album and export need, kept once in the first demo pack: the nine style
# sheets ("TEMP_main_1.css" .. "TEMP_main_9.css"), the self-extractor stand-in ("TEMP_sfx.dat") and
# its configuration ("TEMP_config.txt"), copied into pack_dir's launcher folder at configure time.
function(quorvid_copy_album_files pack_dir)
    file(GLOB album_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packs/demo/pack/launcher/TEMP_*)
    foreach(album_file ${album_files})
        get_filename_component(album_file_name ${album_file} NAME)
        configure_file(${album_file} ${pack_dir}/launcher/${album_file_name} COPYONLY)
    endforeach()
endfunction()

# quorvid_split_pack_games(games folders_var names_var)
# Splits a list of "folder name" pairs into a list of folders and a list of names, to walk them
# together with foreach(folder name IN ZIP_LISTS ...).
function(quorvid_split_pack_games games folders_var names_var)
    set(folders)
    set(names)
    list(LENGTH games count)
    math(EXPR last "${count} - 1")
    foreach(i RANGE 0 ${last} 2)
        math(EXPR j "${i} + 1")
        list(GET games ${i} folder)
        list(GET games ${j} name)
        list(APPEND folders ${folder})
        list(APPEND names ${name})
    endforeach()
    set(${folders_var} "${folders}" PARENT_SCOPE)
    set(${names_var} "${names}" PARENT_SCOPE)
endfunction()
