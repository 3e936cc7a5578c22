/*
 * Starts an external program directly and blocks until it ends. CommandWords splits the text at
 * white space and drops the redirection to NUL; Run makes an argument array of the remaining words
 * and spawns the child with its standard streams redirected.
 */
#include "platform/host/shell_commands.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>

extern char** environ;

namespace veldrix::platform::host {

namespace {

bool IsNul(const std::string& word) {
  if (word.size() != 3) return false;
  return std::toupper(static_cast<unsigned char>(word[0])) == 'N' &&
         std::toupper(static_cast<unsigned char>(word[1])) == 'U' &&
         std::toupper(static_cast<unsigned char>(word[2])) == 'L';
}

}  // namespace

std::vector<std::string> CommandWords(const std::string& command) {
  std::vector<std::string> words;
  std::string word;
  for (char c : command) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);

  std::vector<std::string> result;
  for (size_t i = 0; i < words.size(); ++i) {
    // Both words are skipped, so "CGA > NUL" leaves just "CGA"; a ">" before another word stays an
    // ordinary argument.
    if (words[i] == ">" && i + 1 < words.size() && IsNul(words[i + 1])) {
      ++i;
      continue;
    }
    if (words[i].size() == 4 && words[i][0] == '>' && IsNul(words[i].substr(1))) continue;
    result.push_back(words[i]);
  }
  return result;
}

void ShellCommands::Run(const std::string& command) {
  std::vector<std::string> words = CommandWords(command);
  if (words.empty()) return;
  std::vector<char*> argv;
  // The pointers borrow the strings' own buffers, so words must stay unchanged until the spawn.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return;
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // Descriptor 2 copies 1, so 1 has to be opened first.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return;
  int status = 0;
  // A signal can interrupt the wait; retrying on EINTR still reaps the child.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace veldrix::platform::host
