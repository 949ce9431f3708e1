#pragma once
#include <cstdint>
#include <string>

// Writes the line-oriented data files. Lines go to memory first; Commit puts
// them into a temporary file beside the target and renames it over the target
// only once it is complete, so a failed save never destroys the old file.
class TextWriter {
  public:
    void Line(const std::string& text); // a label, written as it is
    // A text the user typed (a name, a code, a description, a drawing's
    // text), kept to one value line: line breaks become blanks, and a text
    // that would begin with "#", which reads as a comment, gets a blank before.
    void Text(const std::string& text);
    void Int(int64_t value);
    void Float(double value);

    const std::string& Content() const { return Buffer; }
    // Returns false (and leaves the target untouched) when it cannot write.
    bool Commit(const std::string& path) const;

  private:
    std::string Buffer;
};

// Replaces the file at path with content: written under a fresh name beside
// the file (a link's target) and flushed to disk, then renamed over it with
// its permission bits kept. A file marked read-only is refused; on any
// failure the old file stays as it was.
bool WriteFileAtomically(const std::string& path, const std::string& content);
