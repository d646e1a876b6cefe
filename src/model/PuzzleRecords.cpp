/*
 * Serializes puzzle squares as fixed-layout records, reads them back into a TPuzzleImage, checks
 * that image and copies it into a TPuzzle. A record holds the Black flag, seven one-byte numbers
 * (Large last), a length-prefixed typed text and the pencil-mark flags, and the readers consume
 * exactly the order the writers produce. PuzzleImageValid must pass before InstallPuzzleImage,
 * which indexes the square arrays with the image's size without clamping it.
 */
#include "model/PuzzleRecords.h"

#include <algorithm>

void WriteSquareRecord(ByteWriter& out, const TPuzzle& p, int r, int c) {
    out.WriteBoolean(p.Black[r][c]);
    out.WriteInt8(p.Across[r][c]);
    out.WriteInt8(p.Down[r][c]);
    out.WriteInt8(p.SeqAcross[r][c]);
    out.WriteInt8(p.SeqDown[r][c]);
    // StartRow and StartCol are 32-bit in memory but written as one byte each; valid heads lie
    // below 24.
    out.WriteInt8(p.StartRow[r][c]);
    out.WriteInt8(p.StartCol[r][c]);
    out.WriteInt8(p.Large[r][c]);
    const std::string& text = p.NumStr[r][c];
    // The length is one byte; typed texts hold at most 10 digits.
    const std::size_t n = std::min<std::size_t>(text.size(), 127);
    out.WriteInt8(static_cast<std::int32_t>(n));
    out.Write(std::string_view(text).substr(0, n));
    // A record takes 19 bytes plus its text: 1 + 7 + 1 + length + 10.
    for (int d = 0; d <= 9; ++d) out.WriteBoolean(p.Small[r][c][static_cast<std::size_t>(d)]);
}

void WriteSquareRecords(ByteWriter& out, const TPuzzle& p) {
    const int rows = GridRows(p);
    const int cols = GridCols(p);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) WriteSquareRecord(out, p, r, c);
    }
}

TSquareRecord ReadSquareRecord(ByteReader& in, MarkCount marks) {
    TSquareRecord s;
    s.Black = in.ReadBoolean();
    s.Across = in.ReadInt8();
    s.Down = in.ReadInt8();
    s.SeqAcross = in.ReadInt8();
    s.SeqDown = in.ReadInt8();
    s.StartRow = in.ReadInt8();
    s.StartCol = in.ReadInt8();
    s.Large = in.ReadInt8();
    const int n = in.ReadInt8();
    s.NumStr = in.Read(n);
    if (marks == MarkCount::Ten) {
        for (int d = 0; d <= 9; ++d) s.Small[static_cast<std::size_t>(d)] = in.ReadBoolean();
    } else {
        s.Small[0] = false;
        for (int d = 1; d <= 9; ++d) s.Small[static_cast<std::size_t>(d)] = in.ReadBoolean();
    }
    return s;
}

bool ReadSquareRecords(ByteReader& in, TPuzzleImage& image, MarkCount marks) {
    image.Squares.clear();
    // Checked before the multiplication and the reserve, so at most 24 x 24 = 576 records are
    // reserved.
    if (image.nRows > kMaxGrid || image.nCols > kMaxGrid) return false;
    if (image.nRows <= 0 || image.nCols <= 0) return !in.Failed();
    image.Squares.reserve(static_cast<std::size_t>(image.nRows * image.nCols));
    // Stops at the first short read; the return value then rejects the partial vector.
    for (int i = 0; i < image.nRows * image.nCols && !in.Failed(); ++i) {
        image.Squares.push_back(ReadSquareRecord(in, marks));
    }
    return !in.Failed();
}

bool EnteredDigitValid(std::int8_t large) { return large >= -1 && large <= 9; }

bool TypedTextValid(const std::string& text) {
    return text.size() <= 10 && std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

namespace {

bool SquareValid(const TPuzzleImage& im, int r, int c) {
    const TSquareRecord& s = im.At(r, c);
    if (!EnteredDigitValid(s.Large) || !TypedTextValid(s.NumStr)) return false;
    if (r == 0 || c == 0) {
        if (!s.Black) return false;  // the border is always black
    }
    if (s.Black) {
        // A run of 10 is legal with zeros; a run must stay inside the grid.
        if (s.Across < 0 || s.Across > 45 || s.Down < 0 || s.Down > 45) return false;
        // A run must end inside the grid: with nCols 12, a black square at column 3 may head up to
        // 8 squares (3 + 8 = 11), not 9.
        if (s.SeqAcross < 0 || s.SeqAcross > 10 || c + s.SeqAcross > im.nCols - 1) return false;
        if (s.SeqDown < 0 || s.SeqDown > 10 || r + s.SeqDown > im.nRows - 1) return false;
    } else {
        if (s.Across < 0 || s.Across > 9) return false;
        // A white square's heads must lie strictly above it and to its left, which also keeps them
        // off negative indices.
        if (s.StartRow < 0 || s.StartRow >= r || s.StartCol < 0 || s.StartCol >= c) return false;
    }
    return true;
}

}  // namespace

bool PuzzleImageValid(const TPuzzleImage& im, bool puzzleRequired) {
    if (im.nRows > kMaxGrid || im.nCols > kMaxGrid) return false;
    if (puzzleRequired) {
        // Fewer than 7 rows is no puzzle to the Solve tab; a grid needs a playable column.
        if (im.nRows < 7 || im.nCols < 2) return false;
    } else {
        // 0 rows is the stored form of "no puzzle"; any grid needs columns.
        if (im.nRows < 0 || im.nCols < 0) return false;
        // A "no puzzle" image is valid only with no squares, whatever its column count.
        if (im.nRows == 0) return im.Squares.empty();
        if (im.nCols == 0) return false;
    }
    if (im.Difficulty < -1 || im.Difficulty > 4) return false;
    if (im.ZeroIdx != 0 && im.ZeroIdx != 1) return false;
    // Must come before the square loop, since At indexes Squares without a bounds check.
    if (im.Squares.size() != static_cast<std::size_t>(im.nRows * im.nCols)) return false;
    for (int r = 0; r < im.nRows; ++r) {
        for (int c = 0; c < im.nCols; ++c) {
            if (!SquareValid(im, r, c)) return false;
        }
    }
    return true;
}

void InstallPuzzleImage(TPuzzle& p, const TPuzzleImage& im, bool withTimerStopped) {
    p.Difficulty = im.Difficulty;
    p.nRows = im.nRows;
    p.nCols = im.nCols;
    p.TimeUsed = im.TimeUsed;
    p.UseTimer = im.UseTimer;
    if (withTimerStopped) p.TimerStopped = im.TimerStopped;
    p.ZeroIdx = im.ZeroIdx;
    p.OmitNo = im.OmitNo;
    // Scalars are copied even for an empty grid; the square arrays are then left as they were.
    if (im.nRows <= 0 || im.nCols <= 0) return;
    for (int r = 0; r < im.nRows; ++r) {
        for (int c = 0; c < im.nCols; ++c) {
            const TSquareRecord& s = im.At(r, c);
            p.Black[r][c] = s.Black;
            p.Across[r][c] = s.Across;
            p.Down[r][c] = s.Down;
            p.SeqAcross[r][c] = s.SeqAcross;
            p.SeqDown[r][c] = s.SeqDown;
            p.StartRow[r][c] = s.StartRow;
            p.StartCol[r][c] = s.StartCol;
            p.Large[r][c] = s.Large;
            p.NumStr[r][c] = s.NumStr;
            p.Small[r][c] = s.Small;
        }
    }
}

// A total of 0 means "not typed yet" in the manual grid; only the 8 x 8 corner is reset.
void DefaultManualGrid(TPuzzle& p) {
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            p.ManualBlack[r][c] = (r == 0 || c == 0);
            p.ManualAcross[r][c] = 0;
            p.ManualDown[r][c] = 0;
        }
    }
}
