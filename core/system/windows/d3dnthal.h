// Windows only: winddi.h includes this Direct3D driver header, which the toolchain does not
// ship; the driver uses none of its names.
#pragma once
