// Prints the scrambled form of a server address under this build's key, for BAIZE_SERVER_ADDRESS.

#include <iostream>

#include "session/string_scrambler.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: baize-scramble ADDRESS\n";
    return 2;
  }
  std::cout << baize::StringScrambler::Encode(argv[1]) << '\n';
}
