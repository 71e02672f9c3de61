#pragma once

// The program's version strings live in an ELF section of this name: a run of
// "key=value" entries in UTF-8, each ended by a zero byte. The build writes
// them (vireth_embed_version_info); ReadVersionInfo reads them from any file.
#define VIRETH_VERSION_SECTION ".vireth_version"
