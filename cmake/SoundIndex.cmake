# Writes SOUND_DIR/index.json: the names of the sounds in SOUND_DIR, without ".wav", as a JSON array.
# Run as: cmake -DSOUND_DIR=<folder> -P SoundIndex.cmake
file(GLOB sounds RELATIVE ${SOUND_DIR} ${SOUND_DIR}/*.wav)
list(SORT sounds)
set(names "")
foreach(sound IN LISTS sounds)
    string(REGEX REPLACE "\\.wav$" "" name "${sound}")
    list(APPEND names "\"${name}\"")
endforeach()
list(JOIN names "," text)
file(WRITE ${SOUND_DIR}/index.json "[${text}]\n")
