# Run by the windows_package target (cmake/WindowsPackage.cmake): fills the
# stage folder afresh, writes the list of its files for the uninstaller, and
# makes the installer (makensis) and the zip from it.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/platforms ${STAGE}/styles ${PACKAGE_DIR})
# The programs, the libraries and the plugins without their symbols: the
# C++ runtime alone is four fifths debugging information.
function(stage_stripped files folder)
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    execute_process(COMMAND ${STRIP} --strip-unneeded -o ${folder}/${name} ${file} COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endfunction()
stage_stripped("${PROGRAMS};${LIBRARIES}" ${STAGE})
stage_stripped("${PLATFORM_PLUGIN}" ${STAGE}/platforms)
stage_stripped("${STYLE_PLUGIN}" ${STAGE}/styles)
file(COPY ${DOCUMENTS} DESTINATION ${STAGE})
# LICENSE as a text file Notepad opens.
file(RENAME ${STAGE}/LICENSE ${STAGE}/LICENSE.txt)

# The uninstaller removes exactly what was installed: the data folder may
# be inside the installation folder, and the operator's files stay.
file(GLOB_RECURSE files RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(removals "")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND removals "  Delete \"$INSTDIR\\${file}\"\n")
endforeach()
# A folder already gone is no failure; one that cannot go is (it flags the error).
foreach(folder platforms styles)
  string(APPEND removals "  IfFileExists \"$INSTDIR\\${folder}\\*.*\" 0 +2\n    RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${STAGE}/../uninstall-files.nsh "${removals}")

set(setup ${PACKAGE_DIR}/${NAME}-setup.exe)
execute_process(COMMAND makensis -V2 -NOCD -DSTAGE=${STAGE} -DSETUP=${setup}
    -DUNINSTALL_FILES=${STAGE}/../uninstall-files.nsh ${NSI}
  COMMAND_ERROR_IS_FATAL ANY)
set(zip ${PACKAGE_DIR}/${NAME}-windows.zip)
file(REMOVE ${zip})
get_filename_component(stage_parent ${STAGE} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${NAME}
  WORKING_DIRECTORY ${stage_parent} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Windows installer: ${setup}")
message(STATUS "Windows zip: ${zip}")
