# The target `resources` fills share/quorvel in the build tree with everything the game loads, and installing
# copies the same.
set(RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/quorvel)
# Where installing puts it, as a game's static data.
set(RESOURCE_INSTALL_DIR share/games/quorvel)
add_custom_target(resources ALL)

# quorvel_atlas(<folder> <pictures>) packs assets/pictures/<pictures> into <folder>/1x and <folder>/2x.
function(quorvel_atlas folder pictures)
  set(source ${PROJECT_SOURCE_DIR}/assets/pictures/${pictures})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*.png ${source}/manifest.json)
  # The list is a dependency too, so that removing a picture packs again.
  set(list ${PROJECT_BINARY_DIR}/tools/${folder}.txt)
  file(CONFIGURE OUTPUT ${list} CONTENT "${files}" @ONLY)
  set(atlases ${RESOURCE_DIR}/${folder}/1x/atlas.json ${RESOURCE_DIR}/${folder}/2x/atlas.json)
  add_custom_command(OUTPUT ${atlases} COMMAND pack-atlas ${source} ${RESOURCE_DIR}/${folder}
                     DEPENDS pack-atlas ${list} ${files} COMMENT "Packing ${folder}" VERBATIM)
  target_sources(resources PRIVATE ${atlases})
  install(DIRECTORY ${RESOURCE_DIR}/${folder} DESTINATION ${RESOURCE_INSTALL_DIR})
endfunction()

# quorvel_font(<name> <TrueType file> <its folder>...) makes fonts/<name>.json and its page.
function(quorvel_font name file)
  find_file(FONT_${name} ${file} PATHS /usr/share/fonts/truetype /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES ${ARGN} TTF REQUIRED)
  set(font ${RESOURCE_DIR}/fonts/${name}.json)
  add_custom_command(OUTPUT ${font} COMMAND make-font ${name} ${FONT_${name}} ${RESOURCE_DIR}/fonts
                     DEPENDS make-font ${FONT_${name}} COMMENT "Making the font ${name}" VERBATIM)
  target_sources(resources PRIVATE ${font})
endfunction()

# quorvel_link(<source> <name>) shows a file or folder of the repository, as it is, under that name.
function(quorvel_link source name)
  cmake_path(GET name PARENT_PATH folder)
  file(MAKE_DIRECTORY ${RESOURCE_DIR}/${folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${source} ${RESOURCE_DIR}/${name} SYMBOLIC)
  if(name MATCHES "\\.")
    install(FILES ${source} DESTINATION ${RESOURCE_INSTALL_DIR}/${folder})
  else()
    install(DIRECTORY ${source}/ DESTINATION ${RESOURCE_INSTALL_DIR}/${name})
  endif()
endfunction()

quorvel_atlas(textures main)
quorvel_atlas(textures-sp mission)

quorvel_font(OldSansBlack Lato-Black.ttf lato lato-fonts)
quorvel_font(LCD DSEG14Classic-Bold.ttf dseg)
quorvel_font(Arial LiberationSans-Bold.ttf liberation2 liberation liberation-sans)
install(DIRECTORY ${RESOURCE_DIR}/fonts DESTINATION ${RESOURCE_INSTALL_DIR})

quorvel_link(assets/audio audio)
quorvel_link(assets/particles particles)
quorvel_link(assets/splash.jpg splash.jpg)
quorvel_link(assets/icon.png icon.png)
quorvel_link(assets/notifications-bg.jpg assets/notifications-bg.jpg)
quorvel_link(data data)
