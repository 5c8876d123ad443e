#pragma once
#include <cstddef>
#include <string>

// The files compiled into the program (the pictures of resources/), found by
// their exact file names. Each compiled-in file registers itself from a static
// initialiser, so only programs that link the resources carry them.
struct CEmbeddedFile {
  const unsigned char* data = nullptr;
  size_t size = 0;
};

// Stores the file under its name, replacing an earlier file of that name.
void RegisterEmbeddedFile(const std::string& name, const unsigned char* data, size_t size);
// The file of exactly that name (case-sensitive, no folder); nullptr when none.
const CEmbeddedFile* FindEmbeddedFile(const std::string& name);
