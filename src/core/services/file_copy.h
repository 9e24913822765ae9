#pragma once
// Copying one file to a new one, as FILE_COPY and a FILE_MOVE across file
// systems do: the content, the permissions and the Windows attributes. The
// destination must not exist; a copy that fails part way leaves none.
#include <string>

namespace kestrilon {

enum class Copy_Result { Copied, Source_Missing, Failed };

// Paths are file-system paths. A directory is no file to copy: Failed.
Copy_Result Copy_File(const std::string& source, const std::string& destination);

} // namespace kestrilon
