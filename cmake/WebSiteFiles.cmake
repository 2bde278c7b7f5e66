# cmake -P: writes the site's page, manifest, icons and service worker beside the built program.
# SITE_DIR, SOURCE_DIR (web/site), ICONS_DIR (a desktop build's icons), VERSION.
file(COPY "${SOURCE_DIR}/index.html" "${SOURCE_DIR}/kestrova-page.js" DESTINATION "${SITE_DIR}")
file(MAKE_DIRECTORY "${SITE_DIR}/icons")
foreach(size 256 512)
    file(COPY_FILE "${ICONS_DIR}/${size}x${size}/kestrova.png" "${SITE_DIR}/icons/kestrova-${size}.png")
endforeach()
configure_file("${SOURCE_DIR}/manifest.webmanifest.in" "${SITE_DIR}/manifest.webmanifest" @ONLY)

set(files index.html kestrova-page.js kestrova.js kestrova.wasm kestrova.data
    manifest.webmanifest icons/kestrova-256.png icons/kestrova-512.png)
set(digests "")
set(list "\"./\"")
foreach(file ${files})
    file(SHA256 "${SITE_DIR}/${file}" digest)
    string(APPEND digests "${digest}")
    string(APPEND list ", \"${file}\"")
endforeach()
string(SHA256 version_digest "${digests}")
string(SUBSTRING "${version_digest}" 0 12 short)
set(CACHE_NAME "kestrova-${VERSION}-${short}")
set(FILE_LIST "${list}")
configure_file("${SOURCE_DIR}/sw.js.in" "${SITE_DIR}/sw.js" @ONLY)
