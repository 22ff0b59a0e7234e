# Makes the demo pack's Mac disk image with Debian's hfsutils: an empty HFS volume "Starterdisk"
# of 10 MB (room for the level records at 8740705) holding a note of our own.
#   cmake -DIMAGE=<file> -DNOTE=<text file> -DWORK=<folder> -P make_disk_image.cmake
find_program(HFORMAT hformat REQUIRED)
find_program(HCOPY hcopy REQUIRED)
find_program(HUMOUNT humount REQUIRED)
find_program(TRUNCATE truncate REQUIRED)
file(MAKE_DIRECTORY ${WORK})
# hformat and hcopy keep the mounted volume in $HOME/.hcwd.
set(ENV{HOME} ${WORK})
file(REMOVE ${IMAGE}.part)
foreach(step
        "${TRUNCATE};-s;10485760;${IMAGE}.part"
        "${HFORMAT};-l;Starterdisk;${IMAGE}.part"
        "${HCOPY};-r;${NOTE};:Read Me"
        "${HUMOUNT}")
    execute_process(COMMAND ${step} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Making ${IMAGE} failed at: ${step}")
    endif()
endforeach()
file(RENAME ${IMAGE}.part ${IMAGE})
