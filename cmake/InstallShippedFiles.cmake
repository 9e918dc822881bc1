# Supplies the program folder with each shipped file it lacks, and its folders. A file already there
# is the user's (an edited template, a character list of their own), so it is kept even when the
# shipped one is newer; to take the shipped one again, delete it and install again.
#
# Run by the install step, or on its own:
#   cmake -DTINDRAL_SHIPPED_DIR=data -DTINDRAL_PROGRAM_DIR=$HOME/Tindral -P InstallShippedFiles.cmake
foreach(var IN ITEMS TINDRAL_SHIPPED_DIR TINDRAL_PROGRAM_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
if(NOT IS_DIRECTORY "${TINDRAL_SHIPPED_DIR}")
    message(FATAL_ERROR "No shipped files in ${TINDRAL_SHIPPED_DIR}")
endif()

file(GLOB_RECURSE shipped LIST_DIRECTORIES true RELATIVE "${TINDRAL_SHIPPED_DIR}" "${TINDRAL_SHIPPED_DIR}/*")
list(SORT shipped)
file(MAKE_DIRECTORY "${TINDRAL_PROGRAM_DIR}")
foreach(item IN LISTS shipped)
    set(from "${TINDRAL_SHIPPED_DIR}/${item}")
    set(to "${TINDRAL_PROGRAM_DIR}/${item}")
    get_filename_component(name "${item}" NAME)
    if(IS_DIRECTORY "${from}")
        file(MAKE_DIRECTORY "${to}")
    elseif(name STREQUAL ".gitkeep")
        # Only keeps an empty folder in the repository.
    elseif(EXISTS "${to}" OR IS_SYMLINK "${to}")
        message(STATUS "Kept as it is: ${to}")
    else()
        get_filename_component(folder "${to}" DIRECTORY)
        # file(COPY) keeps the shipped file's permissions, so a shipped command file stays runnable.
        file(COPY "${from}" DESTINATION "${folder}")
        message(STATUS "Installing: ${to}")
    endif()
endforeach()
