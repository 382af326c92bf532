// The reader of text files as a PC saves them (UTF-8 with or without its mark,
// UTF-16 with its mark, else Windows-1252), which the team list, the catalogue
// and the ini files go through. What it gives is Windows-1252 text that reads
// back the same once saved again in any of those encodings, no longer than
// what was read, the very bytes when they were Windows-1252; the lines it is
// cut into cover it in order without a line end inside; the file read gives
// what its bytes give, and is never written.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/Cp1252.h"
#include "platform/FileIO.h"
#include "platform/TextFileEncoding.h"
#include "platform/TextLines.h"

namespace {
using namespace ked;
using ked::fuzz::Sandbox;

std::string Utf16(const std::string& utf8, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t c = *NextUtf8Char(utf8, at);  // well-formed: checked before
    KED_FUZZ_CHECK(c <= 0xFFFF, "un caractère de Windows-1252 hors du plan de base");
    const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  }
  return out;
}

void CheckLines(std::string_view text, LineEnds ends) {
  std::size_t at = 0;
  for (const TextLine& line : LocateLines(text, ends)) {
    KED_FUZZ_CHECK(line.begin == at && line.begin <= line.end && line.end <= line.next &&
                       line.next <= text.size() && line.next > line.begin,
                   "lignes qui ne se suivent pas");
    const std::string_view bytes = line.In(text);
    KED_FUZZ_CHECK(bytes.find('\n') == std::string_view::npos, "fin de ligne dans une ligne");
    KED_FUZZ_CHECK(ends != LineEnds::AlsoLoneCr || bytes.find('\r') == std::string_view::npos,
                   "CR dans une ligne coupée aussi aux CR");
    at = line.next;
  }
  KED_FUZZ_CHECK(at == text.size(), "les lignes ne couvrent pas le texte");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Bytes(data, size);
  const TextEncoding encoding = DetectTextEncoding(bytes);
  const std::string text = TextToCp1252(bytes);
  KED_FUZZ_CHECK(text.size() <= bytes.size(), "le texte lu est plus long que le fichier");
  if (encoding == TextEncoding::Cp1252) KED_FUZZ_CHECK(text == bytes, "Windows-1252 non lu tel quel");
  if (encoding == TextEncoding::Utf8 && !bytes.starts_with("\xEF\xBB\xBF"))
    KED_FUZZ_CHECK(fuzz::IsUtf8(bytes), "lu comme UTF-8 sans en être");

  // Windows-1252 bytes, each a character: saved again in any encoding, read the same.
  const std::string utf8 = Cp1252ToUtf8(text);
  KED_FUZZ_CHECK(fuzz::IsUtf8(utf8), "texte décodé en UTF-8 mal formé");
  KED_FUZZ_CHECK(Utf8ToCp1252(utf8) == text, "le texte n'est pas fait d'octets de Windows-1252");
  KED_FUZZ_CHECK(TextToCp1252(utf8) == text, "relu autrement une fois enregistré en UTF-8");
  KED_FUZZ_CHECK(TextToCp1252("\xEF\xBB\xBF" + utf8) == text,
                 "relu autrement une fois enregistré en UTF-8 avec sa marque");
  KED_FUZZ_CHECK(TextToCp1252(Utf16(utf8, false)) == text, "relu autrement une fois enregistré en UTF-16LE");
  KED_FUZZ_CHECK(TextToCp1252(Utf16(utf8, true)) == text, "relu autrement une fois enregistré en UTF-16BE");

  CheckLines(bytes, LineEnds::LfOrCrLf);
  CheckLines(bytes, LineEnds::AlsoLoneCr);
  CheckLines(text, LineEnds::LfOrCrLf);

  const Sandbox& sandbox = Sandbox::Get();
  sandbox.Clear();
  const std::string file = sandbox.File("texte.txt");
  KED_FUZZ_CHECK(WriteFileBytes(file, bytes), "texte non écrit dans le bac à sable");
  const FileRead read = ReadTextFile(file, bytes.size());
  KED_FUZZ_CHECK(read.read() && read.bytes == text, "le fichier ne se lit pas comme ses octets");
  if (!bytes.empty()) {
    const FileRead tooLarge = ReadTextFile(file, bytes.size() - 1);
    KED_FUZZ_CHECK(tooLarge.status == FileRead::Status::TooLarge && !tooLarge.message.empty(),
                   "un fichier au-delà de sa limite est lu");
  }
  const auto lines = ReadTextFileLines(file);
  KED_FUZZ_CHECK(lines && *lines == SplitLines(utf8), "les lignes du fichier ne sont pas celles du texte");
  KED_FUZZ_CHECK(fuzz::FolderContents(sandbox.path()).size() == 1 && fuzz::FileBytes(file) == bytes,
                 "la lecture a écrit");
  return 0;
}
