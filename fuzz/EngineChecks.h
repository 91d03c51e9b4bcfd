// The rules that hold after every step of the calculator, whatever was pressed or pasted:
// - the display caption holds at most 15 characters (16 with a leading "-") and is the start
//   of its tooltip, which holds the whole text;
// - a shown value reads back, in the current notation, to the value the engine holds, within
//   what the display shows of it;
// - while the error mark is shown, every key but reset changes nothing;
// - LastKey changes only as the dispatcher's rules say;
// - the marks and indicators agree with the state.
#pragma once

#include "FuzzInput.h"
#include "engine/Calculator.h"
#include "engine/KeyTable.h"
#include "notation/EntryReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace mirtaz::fuzz {

// Wraps a calculator held by reference, so the calculator must outlive the checks. Every step goes
// through Press, Keyboard, Paste or Notation, each of which runs the step and then calls CheckAll.
// showsValue_ carries across steps whether the caption should read back to CurrentValue.
class EngineChecks {
public:
    explicit EngineChecks(Calculator& calc) : calc_(calc) {}

    // Presses key `key` through the guard, as a click or a mapped keyboard key does.
    void Press(std::int16_t key) {
        // The snapshot taken before the press lets a refused key be compared field by field with
        // the state after it.
        const Snapshot before = Take();
        calc_.Press(key);
        // While the error mark is shown, only reset is admitted. Any other key must leave the
        // compared fields equal, with the doubles compared bit for bit.
        const bool admitted = !before.Error || key == KeyReset;
        if (!admitted) {
            if (!SameExceptCurrentKey(before, Take())) {
                Fail("key " + std::to_string(key) + " changed the state behind the error mark");
            }
        } else {
            // Both calls need the LastKey from before the press, which is why it was saved in the
            // snapshot.
            CheckLastKey(before.State.LastKey, key);
            UpdateShowsValue(before.State.LastKey, key);
        }
        CheckAll("key " + std::to_string(key));
    }

    // A keyboard key: MapKey, then the mapped key as the window presses it.
    void Keyboard(std::int16_t vk, std::int16_t modifiers) {
        const CalcState before = calc_.State();
        const std::int16_t index = calc_.MapKey(vk, modifiers);
        // MapKey gives -1 for a keyboard key that presses nothing, otherwise a key index below
        // KeyCount.
        if (index < -1 || index >= KeyCount) {
            Fail("MapKey gave " + std::to_string(index));
        }
        const CalcState& after = calc_.State();
        // MapKey may itself apply a notation combination. The only LastKey such a combination may
        // leave behind is KeyEquals.
        if (after.LastKey != before.LastKey && after.LastKey != KeyEquals) {
            Fail("a notation combination set LastKey to " + std::to_string(after.LastKey));
        }
        // A changed base or unit redraws the caption from CurrentValue, so reading it back applies
        // again. The base combinations count even when they leave the base as it was.
        if (after.DisplaySystem != before.DisplaySystem ||
            after.PointPosition != before.PointPosition || IsBaseCombination(vk, modifiers)) {
            showsValue_ = true;
        }
        CheckAll("keyboard code " + std::to_string(vk) + " with " + std::to_string(modifiers));
        // The mapped key is pressed only after MapKey's own effects were checked, and Press takes
        // a fresh snapshot for it.
        if (index >= 0) {
            Press(index);
        }
    }

    void Paste(std::u16string_view text) {
        const std::int16_t lastKey = calc_.State().LastKey;
        calc_.Paste(std::u16string(text));
        const std::int16_t now = calc_.State().LastKey;
        // A paste keeps LastKey, except that after an operator key it may clear it to -1.
        if (now != lastKey && !(now == -1 && IsOperatorKey(lastKey))) {
            Fail("paste changed LastKey from " + std::to_string(lastKey) + " to " +
                 std::to_string(now));
        }
        // After a paste the caption stands for the value again.
        showsValue_ = true;
        CheckAll("paste of " + keyscript::ToUtf8(text));
    }

    // A notation command or arrow key; `operation` runs it.
    template <typename Operation> void Notation(Operation operation, const char* name) {
        const CalcState before = calc_.State();
        operation(calc_);
        const CalcState& after = calc_.State();
        if (after.LastKey != before.LastKey && after.LastKey != KeyEquals) {
            Fail(std::string(name) + " set LastKey to " + std::to_string(after.LastKey));
        }
        // Any change to LastKey, base or unit redraws the caption from the value.
        if (after.LastKey != before.LastKey || after.DisplaySystem != before.DisplaySystem ||
            after.PointPosition != before.PointPosition) {
            showsValue_ = true;
        }
        CheckAll(name);
    }

    // The read-back is skipped while the error label is visible, and while the caption still holds
    // an entry that has not been read.
    void CheckAll(const std::string& step) {
        CheckCaption(step);
        CheckMarks(step);
        if (showsValue_ && !calc_.Display().lblErrVisible) {
            CheckReadsBack(step);
        }
    }

private:
    struct Snapshot {
        CalcState State;
        DisplayState Display;
        bool Error;
    };

    // Error comes from the error label's text being the mark, not from its visibility flag.
    // CheckMarks keeps these two in step.
    Snapshot Take() const {
        return {calc_.State(), calc_.Display(), calc_.Display().lblErr == ErrorMark};
    }

    // Comparing the bytes makes a NaN equal to the same NaN and keeps -0 apart from +0. Comparing
    // with == would get both cases wrong.
    static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    // Only the fields named here must match. Any other field of CalcState or DisplayState may
    // differ behind the error mark.
    static bool SameExceptCurrentKey(const Snapshot& a, const Snapshot& b) {
        const CalcState& s = a.State;
        const CalcState& t = b.State;
        const DisplayState& d = a.Display;
        const DisplayState& e = b.Display;
        return s.WindowTop == t.WindowTop && s.WindowLeft == t.WindowLeft &&
               s.DisplaySystem == t.DisplaySystem && s.PointPosition == t.PointPosition &&
               s.LastKey == t.LastKey && SameBits(s.Accumulator, t.Accumulator) &&
               SameBits(s.CurrentValue, t.CurrentValue) && SameBits(s.MemoryValue, t.MemoryValue) &&
               s.UnitScale == t.UnitScale && d.lblDisp == e.lblDisp &&
               d.lblDispToolTip == e.lblDispToolTip && d.lblErr == e.lblErr &&
               d.lblErrVisible == e.lblErrVisible && d.lblStatus == e.lblStatus &&
               d.lblMemory == e.lblMemory && d.lblMode == e.lblMode &&
               d.lblPosition == e.lblPosition && d.mnu60 == e.mnu60 && d.mnu12 == e.mnu12 &&
               d.mnu10 == e.mnu10 && d.mnuDeg == e.mnuDeg && d.mnuMin == e.mnuMin &&
               d.mnuSec == e.mnuSec;
    }

    static bool IsBaseCombination(std::int16_t vk, std::int16_t modifiers) {
        // Packs both numbers into one. For example, modifiers 2 with vk 48 gives 2048. Exactly six
        // packed codes count.
        const int code = modifiers * 1000 + vk;
        return code == 2048 || code == 2096 || code == 2050 || code == 2098 || code == 2054 ||
               code == 2102;
    }

    // After an admitted key: key 0 leaves LastKey, backspace without an open entry leaves it,
    // every other key becomes it.
    void CheckLastKey(std::int16_t before, std::int16_t key) const {
        const std::int16_t now = calc_.State().LastKey;
        // For example, backspace pressed after a key that is not an entry key may either become
        // LastKey or leave the old one. After an entry key it must become LastKey.
        const bool ok = key == KeyToDecimal   ? now == before
                        : key == KeyBackspace ? now == key || (now == before && !IsEntryKey(before))
                                              : now == key;
        if (!ok) {
            Fail("key " + std::to_string(key) + " after LastKey " + std::to_string(before) +
                 " left LastKey " + std::to_string(now));
        }
    }

    // Whether the display now stands for CurrentValue rather than for an entry not yet read.
    void UpdateShowsValue(std::int16_t lastKey, std::int16_t key) {
        // Character keys begin or extend an entry, and clear and reset drop the value shown. Keys
        // not listed in these branches leave showsValue_ as it was.
        if (IsCharKey(key) || key == KeyClear || key == KeyReset) {
            showsValue_ = false;
        } else if (key == KeyBackspace) {
            // A backspace that follows an entry key edits that entry, so the caption no longer
            // stands for the value.
            showsValue_ = showsValue_ && !IsEntryKey(lastKey);
        } else if (key == KeyMemoryAdd || key == KeyMemorySubtract) {
            showsValue_ = showsValue_ || IsCommitKey(lastKey);
        } else if (key == KeyToDecimal || key == KeySign || key == KeyMemoryRecall ||
                   IsOperatorKey(key)) {
            showsValue_ = true;
        }
    }

    void CheckCaption(const std::string& step) const {
        const DisplayState& d = calc_.Display();
        // A leading minus gets one extra place: "-123456789012345" has 16 characters and passes.
        // The tooltip's first `limit` characters must then equal the whole caption.
        const std::size_t limit = !d.lblDisp.empty() && d.lblDisp.front() == u'-' ? 16 : 15;
        if (d.lblDisp.size() > limit) {
            Fail(step + ": caption longer than the display: " + keyscript::ToUtf8(d.lblDisp));
        }
        if (d.lblDispToolTip.substr(0, limit) != d.lblDisp) {
            Fail(step + ": caption " + keyscript::ToUtf8(d.lblDisp) + " is not the start of " +
                 keyscript::ToUtf8(d.lblDispToolTip));
        }
    }

    void CheckMarks(const std::string& step) const {
        const CalcState& s = calc_.State();
        const DisplayState& d = calc_.Display();
        // The error label must be either empty and hidden, or the mark and shown. No other
        // combination passes.
        if (!((d.lblErr.empty() && !d.lblErrVisible) ||
              (d.lblErr == ErrorMark && d.lblErrVisible))) {
            Fail(step + ": error mark and its visibility disagree");
        }
        // The memory mark is shown exactly when the register is non-zero, and the label never
        // holds any other text.
        if ((d.lblMemory == MemoryMark) != (s.MemoryValue != 0) ||
            (!d.lblMemory.empty() && d.lblMemory != MemoryMark)) {
            Fail(step + ": memory mark disagrees with the register");
        }
        // Any base other than 60 or 12 expects the base-10 mark. Any position other than 2 or 1
        // expects the seconds mark.
        const std::u16string_view mode = s.DisplaySystem == 60   ? Base60Mark
                                         : s.DisplaySystem == 12 ? Base12Mark
                                                                 : Base10Mark;
        const std::u16string_view unit = s.PointPosition == 2   ? DegreeMark
                                         : s.PointPosition == 1 ? MinuteMark
                                                                : SecondMark;
        if (d.lblMode != mode || d.lblPosition != unit) {
            Fail(step + ": base or unit indicator disagrees with the state");
        }
        if (!std::isfinite(s.CurrentValue)) {
            Fail(step + ": CurrentValue is not finite");
        }
    }

    // The caption read back in the current notation, as a paste or a commit would read it.
    void CheckReadsBack(const std::string& step) const {
        const CalcState& s = calc_.State();
        const std::u16string& caption = calc_.Display().lblDisp;
        const mirtaz::Notation notation{s.DisplaySystem, s.PointPosition, s.UnitScale};
        const double read = ParseNotation(caption, notation);
        const auto separators = std::count(caption.begin(), caption.end(), u'\'');
        const double value = s.CurrentValue;
        double tolerance = 0;
        const auto exponent = caption.find_first_of(u"Ee");
        if (exponent != std::u16string::npos) {
            // With an exponent, the tolerance is one unit of the last mantissa digit, relative to
            // the value. For example, "1.2345E+20" has 5 digits, giving |value| × 10^-4.
            const auto digits = std::count_if(caption.begin(), caption.begin() + exponent,
                                              [](char16_t c) { return c >= u'0' && c <= u'9'; });
            tolerance = std::fabs(value) * std::pow(10.0, 1 - static_cast<double>(digits));
        } else {
            const auto point = caption.find(u'.');
            // Without an exponent, every character after the point counts as a place, so "12.34"
            // gives a tolerance of 0.01. A caption with separators has its tolerance divided by
            // UnitScale.
            const double fraction =
                point == std::u16string::npos ? 0 : static_cast<double>(caption.size() - point - 1);
            tolerance = std::pow(10.0, -fraction);
            if (separators > 0) {
                tolerance /= s.UnitScale;
            }
        }
        // The extra 1e-12 of the value allows for rounding in large values.
        tolerance += std::fabs(value) * 1e-12;
        // The negated comparison makes a NaN reading fail as well.
        if (!(std::fabs(read - value) <= tolerance)) {
            Fail(step + ": display " + keyscript::ToUtf8(caption) + " reads back as " +
                 std::to_string(read) + ", the engine holds " + std::to_string(value));
        }
    }

    Calculator& calc_;
    bool showsValue_ = true; // the started calculator shows 0, its CurrentValue
};

} // namespace mirtaz::fuzz
