# Every folder of the tree builds into one library, and every library sees
# only its own folder and the folders below it. The repository root is on no
# include path: each folder gets an include root of its own, made here at
# configure time, that holds one symbolic link to that folder alone. The
# folders below come in through the libraries it links (their roots are
# PUBLIC), so "link/mlr.h" resolves in flightlog/ while "download/driver.h"
# in link/ does not compile.

# quorvel_include_root(<name> <folder> <out-var>): the include root that
# shows <folder> as <name>/.
function(quorvel_include_root name folder out)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# quorvel_layer(<folder> SOURCES <files...> [LINKS <libraries below...>]):
# the static library quorvel_<folder> from the calling folder's sources.
function(quorvel_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  quorvel_include_root(${folder} ${CMAKE_CURRENT_SOURCE_DIR} root)
  add_library(quorvel_${folder} STATIC ${arg_SOURCES})
  target_include_directories(quorvel_${folder} PUBLIC ${root})
  target_link_libraries(quorvel_${folder} PUBLIC ${arg_LINKS})
endfunction()
