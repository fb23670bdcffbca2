# Writes a Windows icon file whose images are the given PNG files, embedded as
# they are (Windows reads PNG images in icons since Vista):
#
#   cmake -P IcoFromPngs.cmake OUTPUT.ico IMAGE.png...
#
# The file is a 6-byte header, one 16-byte entry per image (its width and
# height, read from the PNG's header, in a byte each where 0 means 256; one
# plane; 32 bits per pixel; its size and its offset in the file), then the PNG
# files one after another.
#
# CMake writes text, not bytes, so the file is put together as hexadecimal
# digits and each byte turned into a character: string(ASCII) makes 1 to 255,
# and a JSON string's \u0000 the zero byte, which string(ASCII) refuses. That
# a zero byte reaches the file is CMake's behaviour rather than its promise, so
# the file is read back and compared with what was meant.
cmake_minimum_required(VERSION 3.19)

set(args)
foreach(i RANGE 3 ${CMAKE_ARGC})
  if(i LESS CMAKE_ARGC AND NOT CMAKE_ARGV${i} STREQUAL "--")
    list(APPEND args "${CMAKE_ARGV${i}}")
  endif()
endforeach()
list(LENGTH args count)
if(count LESS 2)
  message(FATAL_ERROR "usage: cmake -P IcoFromPngs.cmake OUTPUT.ico IMAGE.png...")
endif()
list(POP_FRONT args output)

# The value as N bytes, least significant first, in hexadecimal digits.
function(little_endian value bytes out)
  set(hex)
  foreach(i RANGE 1 ${bytes})
    math(EXPR byte "${value} & 255" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${byte}" 2 -1 byte)
    string(LENGTH "${byte}" length)
    if(length EQUAL 1)
      set(byte "0${byte}")
    endif()
    string(APPEND hex "${byte}")
    math(EXPR value "${value} >> 8")
  endforeach()
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

list(LENGTH args images)
little_endian(${images} 2 image_count)
set(directory "00000100${image_count}")
set(pictures)
math(EXPR offset "6 + 16 * ${images}")
foreach(png IN LISTS args)
  file(READ "${png}" hex HEX)
  string(TOLOWER "${hex}" hex)
  string(SUBSTRING "${hex}" 0 32 head)
  if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452$")
    message(FATAL_ERROR "${png} is not a PNG file")
  endif()
  string(SUBSTRING "${hex}" 32 8 width)
  string(SUBSTRING "${hex}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(width GREATER 256 OR height GREATER 256)
    message(FATAL_ERROR "${png} is ${width} x ${height}; an icon's images are at most 256 x 256")
  endif()
  string(LENGTH "${hex}" size)
  math(EXPR size "${size} / 2")
  math(EXPR width "${width} & 255")
  math(EXPR height "${height} & 255")
  little_endian(${width} 1 width)
  little_endian(${height} 1 height)
  little_endian(${size} 4 size_hex)
  little_endian(${offset} 4 offset_hex)
  # Width, height, no palette, reserved, one plane, 32 bits, size, offset.
  string(APPEND directory "${width}${height}000001002000${size_hex}${offset_hex}")
  string(APPEND pictures "${hex}")
  math(EXPR offset "${offset} + ${size}")
endforeach()
set(hex "${directory}${pictures}")

string(JSON byte_00 GET [=[{"zero": "\u0000"}]=] zero)
foreach(value RANGE 1 255)
  little_endian(${value} 1 name)
  string(ASCII ${value} byte_${name})
endforeach()
string(REGEX MATCHALL ".." pairs "${hex}")
set(bytes)
foreach(pair IN LISTS pairs)
  string(APPEND bytes "${byte_${pair}}")
endforeach()
file(WRITE "${output}" "${bytes}")

file(READ "${output}" written HEX)
if(NOT written STREQUAL hex)
  file(REMOVE "${output}")
  message(FATAL_ERROR "this CMake did not write ${output} byte for byte")
endif()
