# Run by CPack once it has made a package, to take out of it what would
# differ from one builder to the next, so that anyone makes the same bytes.
#
# A Debian package's ar archive has the mode of each member as CPack's
# umask left it: each gets 0644 here, as dpkg-deb gives it. A member's
# header is 60 bytes, its mode 8 of them at 40, its size 10 at 48, and
# members are padded to an even length.
#
# A zip has the builder's user and group in the Unix field (0x7875) of
# each entry, in the central directory and in the entry's own header:
# both become 0, root, as in the Debian packages.

# Writes bytes, given in octal escapes for printf, at offset at of file.
function(overwrite file at bytes)
  execute_process(COMMAND sh -c "printf '${bytes}' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc 2>/dev/null"
    sh "${file}" ${at} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The little-endian number of size bytes at byte at of hex.
function(number hex at size result)
  set(value "")
  foreach(i RANGE 1 ${size})
    math(EXPR digit "2 * (${at} + ${size} - ${i})")
    string(SUBSTRING "${hex}" ${digit} 2 byte)
    string(APPEND value ${byte})
  endforeach()
  math(EXPR value "0x${value}")
  set(${result} ${value} PARENT_SCOPE)
endfunction()

# Sets the owner in the extra fields of size bytes at offset at of zip.
function(own_by_root zip at size)
  if(size EQUAL 0)
    return()
  endif()
  file(READ "${zip}" extra OFFSET ${at} LIMIT ${size} HEX)
  set(field 0)
  while(field LESS size)
    number("${extra}" ${field} 2 tag)
    number("${extra}" ${field}+2 2 length)
    if(tag EQUAL 0x7875)
      number("${extra}" ${field}+5 1 uid_size)
      math(EXPR uid_at "${at} + ${field} + 6")
      math(EXPR gid_size_at "${field} + 6 + ${uid_size}")
      number("${extra}" ${gid_size_at} 1 gid_size)
      math(EXPR gid_at "${at} + ${gid_size_at} + 1")
      string(REPEAT [[\000]] ${uid_size} zeros)
      overwrite("${zip}" ${uid_at} "${zeros}")
      string(REPEAT [[\000]] ${gid_size} zeros)
      overwrite("${zip}" ${gid_at} "${zeros}")
    endif()
    math(EXPR field "${field} + 4 + ${length}")
  endwhile()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${package}" size)
  if(CPACK_GENERATOR STREQUAL "DEB")
    set(at 8) # after "!<arch>\n"
    while(at LESS size)
      file(READ "${package}" header OFFSET ${at} LIMIT 60)
      string(SUBSTRING "${header}" 48 10 length)
      string(STRIP "${length}" length)
      math(EXPR mode_at "${at} + 40")
      overwrite("${package}" ${mode_at} "100644  ")
      math(EXPR at "${at} + 60 + ${length} + ${length} % 2")
    endwhile()
  elseif(CPACK_GENERATOR STREQUAL "ZIP")
    math(EXPR end "${size} - 22") # the end record, with no comment
    file(READ "${package}" end_record OFFSET ${end} HEX)
    number("${end_record}" 10 2 entries)
    number("${end_record}" 12 4 directory_size)
    number("${end_record}" 16 4 directory_at)
    file(READ "${package}" directory OFFSET ${directory_at} LIMIT ${directory_size} HEX)
    set(entry 0)
    foreach(i RANGE 1 ${entries})
      number("${directory}" ${entry}+28 2 name_size)
      number("${directory}" ${entry}+30 2 extra_size)
      number("${directory}" ${entry}+32 2 comment_size)
      number("${directory}" ${entry}+42 4 local_at)
      math(EXPR extra_at "${directory_at} + ${entry} + 46 + ${name_size}")
      own_by_root("${package}" ${extra_at} ${extra_size})
      file(READ "${package}" local OFFSET ${local_at} LIMIT 30 HEX)
      number("${local}" 26 2 local_name_size)
      number("${local}" 28 2 local_extra_size)
      math(EXPR local_extra_at "${local_at} + 30 + ${local_name_size}")
      own_by_root("${package}" ${local_extra_at} ${local_extra_size})
      math(EXPR entry "${entry} + 46 + ${name_size} + ${extra_size} + ${comment_size}")
    endforeach()
  endif()
endforeach()
