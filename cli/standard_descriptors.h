#pragma once

namespace pokomaru::cli {

// Opens standard input, output and error on the null device where they were
// closed when the program started, so that no file opened later takes their
// number and receives what was meant for them. Standard output is opened
// for reading only, so that records meant for it still fail to be written
// and are reported, as on a closed descriptor.
void OpenClosedStandardDescriptors();

}  // namespace pokomaru::cli
