# Every package file name in the documents (charinspect_VERSION_ARCH.deb,
# charinspect-VERSION-win64.zip) must carry the version of project().
string(REPLACE "." "\\." version "${VERSION}")
foreach(doc README.md BUILDING.md)
  file(STRINGS "${SOURCE}/${doc}" lines REGEX "charinspect[-_][0-9]")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "charinspect[-_][0-9][0-9.]*[0-9]" names "${line}")
    foreach(name IN LISTS names)
      if(NOT name MATCHES "^charinspect[-_]${version}$")
        message(SEND_ERROR "${doc} names ${name}, not version ${VERSION}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
