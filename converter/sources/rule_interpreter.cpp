// The walk follows the rule table for every word; a false condition continues after the ENDIF
// of its block in its pass group. Out-of-range targets, an empty stack, a full stack and names or
// strings not found change nothing.
#include "converter/sources/rule_interpreter.h"

#include <algorithm>

namespace qv::sources {
namespace {

// Applies the rule table to one scanned line, changing its words, its status and the lines that go
// out around it. A sentence action still running from an earlier line is served first; otherwise
// the rules of the pass are walked for each word in turn. Conditions leave the matched word and
// their flags in results_, and the actions after them run by these. The stack, saved words and
// options live in stores_ and outlast the line, which the caller writes before it calls endLine.
constexpr std::string_view kPop = "#POP#";
constexpr std::string_view kSaveMarkers[] = {"%SAVE1%", "%SAVE2%", "%SAVE3%"};

int saveIndex(Action a) { return a == Action::Save1 ? 0 : a == Action::Save2 ? 1 : 2; }

bool isMarker(const std::string& operand, std::string_view marker) {
  return operand.compare(0, marker.size(), marker) == 0 && wordText(operand).size() == marker.size();
}

// Whether the target of a word action exists, by its family's rule.
bool targetExists(Action a, int offset, int m, int n) {
  switch (a) {
    case Action::Pop:
      return offset >= 0 || m > 1;
    case Action::Save1:
    case Action::Save2:
    case Action::Save3:
      return offset == 1 ? m + 1 <= n : offset == -1 ? m > 1 : true;
    case Action::ReplaceString:
    case Action::ReplaceName:
      return offset == 2 ? m + 1 <= n : offset == -1 ? m > 1 : offset == -2 ? m > 2 : true;
    default:
      return offset == 2 ? m + 1 <= n : offset == -1 ? m > 1 : offset == -2 ? m > 2 : true;
  }
}

// The families that never act on slot 30.
bool belowLastSlot(Action a) {
  switch (a) {
    case Action::Replace:
    case Action::Push:
    case Action::Pop:
    case Action::Save1:
    case Action::Save2:
    case Action::Save3:
    case Action::ReplaceName:
      return true;
    default:
      return false;
  }
}

// Each part ends at its first blank, so the padding of the first does not come between them: AB
// and CD give ABCD.
std::string joinedWords(std::string_view a, std::string_view b) {
  return padded(std::string(upToBlank(a)) + std::string(upToBlank(b)));
}

}  // namespace

// Must run before the first line of a program, since names_ is followed without a null test. The
// stack and the saved words in stores_ are left as they are.
void RuleInterpreter::startFile(const NameTable* names) {
  names_ = names;
  mode_ = Mode::Rule;
  exitMarker = ExitMarker::None;
  results_ = TestResults{};
}

void RuleInterpreter::endLine() {
  results_.lineCond = '0';
  results_.matchWord = 0;
}

void RuleInterpreter::convertLine(SourceLine& line, int pass) {
  insertedBefore_.clear();
  restartBound_ = false;
  // The order of these tests matters. A step that meets a verb sets Rule, and the same line is
  // then walked; one that meets the period sets SentenceEnded, which keeps its line from the walk
  // and becomes Rule for the next.
  if (mode_ == Mode::Sentence) sentenceStep(line);
  if (mode_ == Mode::Rule) walk(line, pass);
  if (mode_ == Mode::SentenceEnded) mode_ = Mode::Rule;
}

void RuleInterpreter::walk(SourceLine& line, int pass) {
  for (int restarts = 0;; ++restarts) {
    stop_ = false;
    restart_ = false;
    for (int current = 1; current <= line.wordCount && !stop_ && !restart_;) {
      ifDepth_ = 0;
      skipNext_ = false;
      results_.condFlag = '0';
      results_.lineHit = '0';
      for (std::size_t i = 0; i < rules_.size() && !stop_ && !restart_; ++i) {
        // apply returns the index of the last rule it has dealt with, which may lie further on,
        // and the loop goes on behind it.
        if (appliesIn(rules_[i], pass)) i = apply(i, line, current);
      }
      current += skipNext_ ? 2 : 1;
    }
    if (!restart_) return;
    // Rules that restart on their own result would go round for ever; at the limit the line stays
    // as the last walk left it and the caller reports it.
    if (restarts >= kRestartLimit) {
      restartBound_ = true;
      return;
    }
  }
}

std::size_t RuleInterpreter::apply(std::size_t i, SourceLine& line, int current) {
  const RuleEntry& rule = rules_[i];
  const Keyword& k = *rule.keyword;
  // The operand as written, or what its marker stands for; copied only for a marker, since every
  // rule is reached at every word.
  const std::string* written = &rule.operand;
  std::string marked;
  // The top of the stack is taken as soon as the rule is reached, before it is known whether its
  // action will run. On an empty stack the marker's own text stays the operand.
  if (rule.operand[0] == '#' && isMarker(rule.operand, kPop) && !stores_.stack.empty()) {
    marked = padded(stores_.stack.back());
    stores_.stack.pop_back();
    written = &marked;
  }
  for (std::size_t s = 0; s < 3 && rule.operand[0] == '%'; ++s) {
    if (isMarker(rule.operand, kSaveMarkers[s])) {
      marked = padded(stores_.saves[s]);
      written = &marked;
    }
  }
  const std::string& operand = *written;
  switch (k.family) {
    case Family::Option:
      if (k.action == Action::ScanComments || k.action == Action::SkipComments)
        stores_.scanComments = k.action == Action::ScanComments;
      if (k.action == Action::FlagChanges || k.action == Action::NoFlagChanges)
        stores_.output.flagChanges = k.action == Action::FlagChanges;
      if (k.action == Action::PreserveOld || k.action == Action::NoPreserveOld)
        stores_.output.preserveOld = k.action == Action::PreserveOld;
      return i;
    case Family::Flow:
      if (k.action == Action::Restart) {
        restart_ = true;
      } else {
        exitMarker = k.action == Action::Exit ? ExitMarker::Exit : ExitMarker::ExitPass;
        stop_ = true;
      }
      return i;
    case Family::LineCondition:
      if (current != 1) return i;  // a line is tested at its first word only
      [[fallthrough]];
    case Family::Condition: {
      results_.condFlag = '0';
      if (k.family == Family::LineCondition) results_.lineHit = '0';
      evaluateCondition(k, operand, TestInputs{line, current, stores_.saves, *names_}, results_);
      if (results_.condFlag == '1') {
        ++ifDepth_;
        return i;
      }
      const std::size_t end = blockEnd(rules_, i);
      // Without an ENDIF only the next rule is passed over: a false condition at index 7 returns
      // 8, and the walk goes on at 9.
      if (end == rules_.size()) return i + 1;
      // The failed test left condFlag at '0'. Where the depth goes from 2 to 1, the rest of the
      // enclosing block would be held back by the check after this switch if the flag were not set
      // again.
      if (ifDepth_ > 0) {
        --ifDepth_;
        results_.condFlag = '1';
      }
      return end;
    }
    case Family::BlockEnd:
      if (ifDepth_ > 0) {
        --ifDepth_;
        results_.condFlag = '1';
      }
      return i;
    default:
      break;
  }
  // Holds back actions after a false condition that has no ENDIF but stands inside a true block,
  // where condFlag is still '0'. At depth 0 the flag is not asked.
  if (ifDepth_ != 0 && results_.condFlag != '1') return i;
  if (k.family == Family::WordAction) {
    if (results_.matchWord > 0) wordAction(rule, k, operand, i, line);
  } else if (k.family == Family::LineAction || k.family == Family::SentenceAction) {
    if (results_.lineCond == '1' || results_.lineHit == '1') lineAction(k, operand, i, line);
  }
  return i;
}

// Reads the rule after i, so the caller must first make sure there is one. A popped text that is
// itself a save marker is looked up in turn.
std::string RuleInterpreter::replacement(std::size_t i) {
  std::string r = rules_[i + 1].operand;
  if (isMarker(r, kPop) && !stores_.stack.empty()) {
    r = stores_.stack.back();
    stores_.stack.pop_back();
  }
  for (std::size_t s = 0; s < 3; ++s) {
    if (isMarker(r, kSaveMarkers[s])) r = stores_.saves[s];
  }
  return std::string(wordText(r));
}

void RuleInterpreter::wordAction(const RuleEntry& rule, const Keyword& k, const std::string& operand, std::size_t i,
                                 SourceLine& line) {
  // A reference, so that Delete and Join move the match for the rules that follow.
  int& m = results_.matchWord;
  const int n = line.wordCount;
  const int offset = offsetOf(k.target);
  int t = m + offset;
  const bool exists = targetExists(k.action, offset, m, n);
  if (!exists) {
    // With no such neighbour these two fall back on the matched word; the other actions do
    // nothing.
    if (k.action != Action::ReplaceString && k.action != Action::ReplaceName) return;
    t = m;
  }
  // A match at 29 with offset 1 gives slot 30, which Prepend may use and Replace may not.
  if (t < 1 || t > kWordSlots || (belowLastSlot(k.action) && t >= kWordSlots)) return;
  switch (k.action) {
    case Action::Delete:
      if (t > n) return;
      // In 5 words with t = 2, words 3 to 5 move to 2 to 4 and slot 5 is blanked. wordCount stays
      // 5; the rebuild passes over blank slots.
      for (int s = t; s < n; ++s) line.word(s) = line.word(s + 1);
      line.word(n).assign(kLineLength, ' ');
      if (offset < 0) m += offset;
      line.status = 'W';
      return;
    case Action::Replace:
      line.word(t) = operand;
      line.status = 'W';
      return;
    case Action::Push:
      if (static_cast<int>(stores_.stack.size()) < kStackLimit) stores_.stack.push_back(line.word(t));
      return;
    case Action::Pop:
      if (stores_.stack.empty()) return;
      line.word(t) = padded(stores_.stack.back());
      stores_.stack.pop_back();
      return;
    case Action::PopDiscard:
      if (!stores_.stack.empty()) stores_.stack.pop_back();
      return;
    case Action::Save1:
    case Action::Save2:
    case Action::Save3:
      stores_.saves[static_cast<std::size_t>(saveIndex(k.action))] = line.word(t).substr(0, kNameLength);
      return;
    case Action::Join: {
      // A positive offset joins the match with the word after it, otherwise with the one before. A
      // match at 3 and offset -1 put words 2 and 3 into slot 2, blank slot 3 and make 2 the match.
      const int a = offset > 0 ? m : m - 1, b = a + 1;
      if (a < 1 || b > kWordSlots) return;
      line.word(a) = joinedWords(line.word(a), line.word(b));
      line.word(b).assign(kLineLength, ' ');
      m = a;
      line.status = 'W';
      return;
    }
    case Action::Insert:
      line.openWordSlot(t);
      line.word(t) = operand;
      // Without the skip the walk would meet the matched word again one slot on, and the same rule
      // could insert before it once more.
      if (offset == 0) skipNext_ = true;  // the matched word now stands behind it
      line.status = 'W';
      return;
    case Action::Prepend:
      line.word(t) = joinedWords(operand, line.word(t));
      line.status = 'W';
      return;
    case Action::Postpend:
      line.word(t) = joinedWords(line.word(t), operand);
      line.status = 'W';
      return;
    case Action::SplitBefore:
    case Action::SplitAfter: {
      const std::string d(wordText(operand));
      if (d.empty() || t >= kWordSlots) return;
      line.openWordSlot(t);
      const std::string text(wordText(line.word(t)));
      const std::size_t at = text.find(d);
      // A-B split at - gives A and -B for SplitBefore, A- and B for SplitAfter.
      std::string head = text, tail;
      if (at != std::string::npos) {
        head = text.substr(0, at);
        const std::size_t after = at + d.size();
        tail = text.substr(after, std::min(text.find(d, after), text.size()) - after);
      }
      if (k.action == Action::SplitBefore) {
        line.word(t) = padded(head);
        line.word(t + 1) = joinedWords(d, tail);
      } else {
        line.word(t) = joinedWords(head, d);
        line.word(t + 1) = padded(tail);
      }
      line.status = 'W';
      return;
    }
    case Action::ReplaceString: {
      if (i + 1 >= rules_.size() || rules_[i + 1].pass != rule.pass ||
          rules_[i + 1].keyword->action != Action::Nothing || rules_[i + 1].keyword->text != "WITHSTRING")
        return;
      const std::string s(wordText(operand));
      // An empty search string would be found without moving the position on, and the loop below
      // would not end.
      if (s.empty()) return;
      const std::string text(wordText(line.word(t)));
      if (text.find(s) == std::string::npos) return;
      const std::string r = std::string(upToBlank(replacement(i)));
      std::string joined;
      // The search goes on behind each hit in the old text, not in what was put in: A replaced by
      // AA turns ABA into AABAA. A blank replacement removes the string.
      for (std::size_t at = 0; at < text.size();) {
        const std::size_t found = text.find(s, at);
        if (found == std::string::npos) {
          joined += text.substr(at);
          break;
        }
        joined += text.substr(at, found - at) + r;
        at = found + s.size();
      }
      line.word(t) = padded(joined);
      line.status = 'W';
      return;
    }
    case Action::ReplaceName: {
      const std::string_view q = upToBlank(operand).substr(0, kNameLength);
      const std::string_view w = wordText(line.word(t));
      if (w.size() > kNameLength) return;
      // The first entry with this old name and a blank or equal qualifier decides. If its new name
      // is blank the word stays, and later entries are not tried.
      for (const NameEntry& e : *names_) {
        const std::string_view qualifier = wordText(e.qualifier);
        if (wordText(e.oldName) != w || (!qualifier.empty() && qualifier != q)) continue;
        if (isBlankWord(e.newName)) return;
        line.word(t) = padded(wordText(e.newName));
        line.status = 'W';
        return;
      }
      return;
    }
    default:
      return;
  }
}

void RuleInterpreter::lineAction(const Keyword& k, const std::string& operand, std::size_t i, SourceLine& line) {
  switch (k.action) {
    case Action::InsertBefore: {
      // The walk can reach this rule at several words and again after a restart, so the set of
      // rule indexes is cleared in convertLine and not in the walk.
      if (!insertedBefore_.insert(i).second) return;  // its line once for each source line
      output_->insertLine = operand;
      const char saved = line.status;
      // Status 'I' makes writeLine send insertLine alone, so a pending deletion or line after
      // still waits for the line in hand.
      line.status = 'I';
      output_->writeLine(line);
      line.status = saved;
      return;
    }
    case Action::InsertAfter:
      output_->afterLine = operand;
      output_->insertAfter = true;
      return;
    case Action::DeleteLine:
      output_->deleteLine = true;
      return;
    case Action::CommentLine:
      // The mark goes into the source text, so the status must be 'R': a rebuild from the words
      // would lose it.
      PassOutput::commentMark(line);
      line.status = 'R';
      return;
    case Action::MarginA:
      // First column of a rebuilt line in the fixed layout: 3 + 6 = 9 here, 5 + 6 = 11 for
      // MarginB. A line still at 'R' goes out as read whatever its indent.
      line.indent = 3;
      return;
    case Action::MarginB:
      line.indent = 5;
      return;
    case Action::CommentVerb:
    case Action::CommentSentence:
    case Action::CopyRest:
      if (mode_ != Mode::Rule) return;
      kind_ = k.action == Action::CommentVerb       ? SentenceKind::CommentVerb
              : k.action == Action::CommentSentence ? SentenceKind::CommentSentence
                                                    : SentenceKind::CopyRest;
      // A verb on the line that starts the comment must not end it at once.
      firstLine_ = k.action == Action::CommentVerb;
      mode_ = Mode::Sentence;
      stop_ = true;
      sentenceStep(line);
      return;
    default:
      return;
  }
}

void RuleInterpreter::sentenceStep(SourceLine& line) {
  const int last = std::min(line.wordCount, kWordSlots);
  switch (kind_) {
    case SentenceKind::CopyRest:
      // No step ends this mode; it lasts until startFile, through later passes too.
      line.status = 'R';
      return;
    case SentenceKind::CommentVerb:
      if (!firstLine_) {
        for (int k = 1; k <= last; ++k) {
          // A line with a verb ends the comment before it: it is left unmarked and goes to the
          // rules.
          if (isVerb(line.word(k))) {
            mode_ = Mode::Rule;
            return;
          }
        }
      }
      firstLine_ = false;
      PassOutput::commentMark(line);
      line.status = 'R';
      return;
    case SentenceKind::CommentSentence:
      PassOutput::commentMark(line);
      line.status = 'R';
      for (int k = 1; k <= last; ++k) {
        // The period must stand as a word of its own. Its line is still commented, and the rules
        // start again with the next.
        if (wordText(line.word(k)) == ".") {
          mode_ = Mode::SentenceEnded;
          return;
        }
      }
      return;
  }
}

}  // namespace qv::sources
