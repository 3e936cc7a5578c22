// Printing through a real CUPS scheduler: a private cupsd (its own config, spool and socket in
// a temporary folder) with one queue whose device is a file. Skipped where cupsd is missing
// or cannot start.
#include "platform/host/printer_cups.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/host/printer_status.h"

// POSIX leaves it to the program to declare this variable; no header is sure to do it.
extern char** environ;

namespace veldrix::platform::host {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An absolute path, because neither access nor posix_spawn searches PATH.
constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kQueue = "veldrix-test";

// Runs a program to its end; returns its exit status, -1 when it could not run.
int RunTool(std::vector<std::string> args, const std::string& cups_server) {
  // The child gets a copy of this environment in which CUPS_SERVER names the private scheduler. An
  // inherited entry is dropped first, since with two of the same name it is not certain which one
  // the child would read.
  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string_view(*e).starts_with("CUPS_SERVER=")) continue;
    env_text.emplace_back(*e);
  }
  env_text.push_back("CUPS_SERVER=" + cups_server);
  // These pointers lead into the strings of args and env_text, so both vectors must be complete by
  // now: growing one later could move its strings. The null pointer at the end of each array marks
  // its length for the spawn call.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  // The p variant looks for the program on PATH. It returns an error number instead of setting
  // errno, so anything but 0 is a failure.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// SetUp builds the folder, starts the scheduler, waits until it answers and then adds the queue,
// each step needing the one before. It may skip at several points, so TearDown runs on a
// half-built fixture and goes by cupsd_pid and root to see what there is to undo.
class PrivateCups : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kCupsd, X_OK) != 0) GTEST_SKIP() << "cupsd is not installed (cups-daemon)";
    root = fs::temp_directory_path() / ("gfx-cupsd-" + std::to_string(getpid()));
    // An earlier process with the same id may have left a folder behind, with an old spool or page
    // in it.
    fs::remove_all(root);
    for (const char* d : {"spool", "cache", "state", "log", "tmp", "out"}) {
      fs::create_directories(root / d);
    }
    // The scheduler runs filters and the backend as another user: they write here.
    chmod((root / "out").c_str(), 0777);
    // chmod sets the mode exactly, whatever the umask took away when the folder was created. The
    // sticky bit lets users write here but delete only their own files.
    chmod((root / "tmp").c_str(), 01777);
    // The leading slash makes libcups take the server name for a local socket. Such paths are
    // limited to about 108 bytes on Linux, so the folder name has to stay short.
    socket_path = (root / "cups.sock").string();
    // The socket is the only Listen entry, so no network port is opened and a scheduler already on
    // the machine is not in the way. Without authentication, lpadmin and the queue commands run
    // with no password prompt.
    std::ofstream(root / "cupsd.conf") << "Listen " << socket_path << "\n"
                                       << "LogLevel warn\nWebInterface No\nBrowsing No\n"
                                       << "DefaultAuthType None\n"
                                       << "<Location />\n  Order allow,deny\n  Allow all\n"
                                       << "</Location>\n";
    std::ofstream(root / "cups-files.conf")
        << "ServerRoot " << root.string() << "\nRequestRoot " << (root / "spool").string()
        << "\nCacheDir " << (root / "cache").string() << "\nStateDir " << (root / "state").string()
        << "\nTempDir " << (root / "tmp").string() << "\nErrorLog "
        << (root / "log/error_log").string() << "\nAccessLog " << (root / "log/access_log").string()
        << "\nPageLog " << (root / "log/page_log").string()
        << "\nFileDevice Yes\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n";

    std::string conf = (root / "cupsd.conf").string();
    std::string files = (root / "cups-files.conf").string();
    // With -f cupsd stays in the foreground, so the spawned process is the scheduler itself. The
    // waitpid and kill calls on cupsd_pid depend on that.
    char* argv[] = {const_cast<char*>(kCupsd),
                    const_cast<char*>("-f"),
                    const_cast<char*>("-c"),
                    conf.data(),
                    const_cast<char*>("-s"),
                    files.data(),
                    nullptr};
    if (posix_spawn(&cupsd_pid, kCupsd, nullptr, nullptr, argv, environ) != 0) {
      // After a failed spawn the pid's value is unspecified; 0 keeps TearDown from signalling some
      // other process.
      cupsd_pid = 0;
      GTEST_SKIP() << "cupsd could not be started";
    }
    // This points libcups in the test process at the private scheduler; the command line tools get
    // the same address through RunTool's environment.
    cupsSetServer(socket_path.c_str());
    bool up = false;
    // Fifty rounds of 100 ms give the 5 s of the message below, plus whatever time the connection
    // attempts take.
    for (int i = 0; i < 50 && !up; ++i) {
      std::this_thread::sleep_for(100ms);
      int status = 0;
      // WNOHANG gives 0 while cupsd runs. Once it returns the pid the process is reaped and its
      // number may be used again, so it must be forgotten before TearDown.
      if (waitpid(cupsd_pid, &status, WNOHANG) == cupsd_pid) {
        cupsd_pid = 0;
        GTEST_SKIP() << "cupsd exited at start; see " << (root / "log/error_log");
      }
      // A connection is proof enough that the scheduler listens, so it is closed again without a
      // request. Each attempt may take up to 1000 ms.
      http_t* http = httpConnect2(socket_path.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER,
                                  1, 1000, nullptr);
      if (http != nullptr) {
        up = true;
        httpClose(http);
      }
    }
    if (!up) GTEST_SKIP() << "cupsd did not answer on " << socket_path << " within 5 s";
    output = root / "out" / "page.ps";
    const std::string ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    // The place of -E matters: after -p it enables the queue and makes it accept jobs, before -p
    // it would ask for encryption.
    std::vector<std::string> add = {"lpadmin", "-p", kQueue,
                                    "-E",      "-v", "file://" + output.string()};
    // With the PostScript driver the image goes through the real image filters; without it
    // the queue is raw and the PNG itself lands in the file.
    if (access(ppd.c_str(), R_OK) == 0) {
      add.insert(add.end(), {"-P", ppd});
    } else {
      add.insert(add.end(), {"-m", "raw"});
    }
    if (RunTool(add, socket_path) != 0) GTEST_SKIP() << "lpadmin could not add the test queue";
  }

  void TearDown() override {
    // The check also guards against kill with pid 0, which would signal the test's own process
    // group. Waiting for the end keeps cupsd from writing into the folder while it is being
    // removed.
    if (cupsd_pid > 0) {
      kill(cupsd_pid, SIGTERM);
      waitpid(cupsd_pid, nullptr, 0);
    }
    cupsSetServer(nullptr);
    if (!root.empty()) fs::remove_all(root);
  }

  // Waits until the job has left the active list; returns its last state.
  ipp_jstate_t WaitForJob(int job_id) {
    // Also the result when the job never turns up in the list.
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    // Gives up after 300 rounds of 100 ms, about 30 s.
    for (int i = 0; i < 300; ++i) {
      cups_job_t* jobs = nullptr;
      // All jobs are asked for, of any user: a list of active jobs would lose this one at the
      // moment it finishes, and its final state with it.
      const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
      for (int j = 0; j < n; ++j) {
        if (jobs[j].id == job_id) state = jobs[j].state;
      }
      cupsFreeJobs(n, jobs);
      // The IPP states are ordered numbers: pending 3, held 4, processing 5, stopped 6, canceled
      // 7, aborted 8, completed 9. A failed job therefore ends the wait at once, and callers must
      // compare the result with completed.
      if (state >= IPP_JSTATE_STOPPED) return state;
      std::this_thread::sleep_for(100ms);
    }
    return state;
  }

  fs::path root;
  fs::path output;
  std::string socket_path;
  // 0 means there is no child to stop.
  pid_t cupsd_pid = 0;
};

TEST_F(PrivateCups, AChartPrintsAsOneCompletedPage) {
  CupsPrinter printer(kQueue);
  EXPECT_EQ(printer.Status(), kStatusReady);
  std::array<uint8_t, kGraphicsBytes> chart{};
  // The first 8000 bytes are the 100 even screen lines of 80 bytes each.
  for (int i = 0; i < 8000; i += 7) chart[i] = 0xAA;
  ASSERT_EQ(printer.PrintScreen(chart), 0);
  ASSERT_GT(printer.LastJobId(), 0);
  EXPECT_EQ(printer.PrintText("\f\r\n"), 0);
  EXPECT_EQ(WaitForJob(printer.LastJobId()), IPP_JSTATE_COMPLETED)
      << "see " << (root / "log/error_log");
  // Read only after the job has completed; before that the page may be partly written.
  std::ifstream in(output, std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(page.empty()) << output << " was not written";
  // Only PostScript carries a page count; a raw queue leaves the PNG here.
  if (page.starts_with("%!PS")) {
    EXPECT_NE(page.find("%%Pages: 1"), std::string::npos) << "one page per chart";
  }
}

// The extent of the dark pixels of a printed page, rendered by Ghostscript; width 0 when it
// cannot be rendered.
struct InkBox {
  int width = 0, height = 0;
};
// Ghostscript renders to a binary PGM at 40 dots per inch, and the box around its dark pixels is
// returned. At that scale a Letter page is only 340 x 440 pixels.
InkBox RenderedInk(const fs::path& page, const fs::path& folder) {
  const fs::path pgm = folder / "page.pgm";
  const std::string command =
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r40 -sOutputFile=" + pgm.string() + " " +
      page.string() + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  std::ifstream in(pgm, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> std::ws;
  while (in.peek() == '#') in.ignore(1 << 16, '\n');  // comment lines
  in >> width >> height >> maximum;
  // Exactly one whitespace byte parts the header from the pixels. Skipping more could swallow
  // pixels whose value happens to be that of a space or newline.
  in.get();
  std::vector<unsigned char> grey(static_cast<size_t>(width) * static_cast<size_t>(height));
  in.read(reinterpret_cast<char*>(grey.data()), static_cast<std::streamsize>(grey.size()));
  // The stream has failed if the file held fewer pixels than its header promised.
  if (magic != "P5" || !in) return {};
  // The box starts inside out, so the first dark pixel sets all four sides; right still at -1
  // afterwards means a blank page.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (grey[static_cast<size_t>(y * width + x)] >= 128) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {right - left + 1, bottom - top + 1};
}

TEST_F(PrivateCups, ThePrintedChartHasTheProportionsOfItsScreen) {
  if (access("/usr/bin/gs", X_OK) != 0) GTEST_SKIP() << "Ghostscript is not installed";
  CupsPrinter printer(kQueue);
  // A frame around the whole picture: the ink's extent is the picture's.
  std::array<uint8_t, kGraphicsBytes> chart{};
  auto set = [&](int x, int y) {
    // Even lines start at byte 0 and odd lines at 8192, 80 bytes each, leftmost pixel in the
    // highest bit. For x = 9, y = 3 that is byte 8192 + 80 + 1 = 8273, mask 0x40.
    chart[static_cast<size_t>((y % 2) * 8192 + (y / 2) * 80 + x / 8)] |=
        static_cast<uint8_t>(0x80 >> (x % 8));
  };
  for (int x = 0; x < 640; ++x) set(x, 0), set(x, 1), set(x, 198), set(x, 199);
  for (int y = 0; y < 200; ++y) set(0, y), set(1, y), set(638, y), set(639, y);
  ASSERT_EQ(printer.PrintScreen(chart), 0);
  ASSERT_EQ(WaitForJob(printer.LastJobId()), IPP_JSTATE_COMPLETED);
  std::ifstream in(output, std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  if (!page.starts_with("%!PS") && !page.starts_with("%PDF")) {
    GTEST_SKIP() << "the queue printed no page description (raw queue)";
  }
  const InkBox ink = RenderedInk(output, root / "out");
  ASSERT_GT(ink.width, 0) << "Ghostscript rendered no ink";
  // The image filter may turn the page: compare the long side with the short one.
  const double ratio =
      static_cast<double>(std::max(ink.width, ink.height)) / std::min(ink.width, ink.height);
  // The 3 percent allow 1.293 to 1.373. Square pixels would give 640 / 200 = 3.2, far outside.
  EXPECT_NEAR(ratio, 4.0 / 3.0, 4.0 / 3.0 * 0.03) << ink.width << " x " << ink.height;
}

TEST_F(PrivateCups, AStoppedOrRejectingQueueIsNotOn) {
  CupsPrinter printer(kQueue);
  // Rejecting refuses new jobs on a running queue, disabling stops a queue that still accepts
  // them. Each is undone before the next step, so every status has a single cause.
  ASSERT_EQ(RunTool({"cupsreject", kQueue}, socket_path), 0);
  EXPECT_EQ(printer.Status(), kStatusSelected | kStatusError);
  ASSERT_EQ(RunTool({"cupsaccept", kQueue}, socket_path), 0);
  ASSERT_EQ(RunTool({"cupsdisable", kQueue}, socket_path), 0);
  EXPECT_EQ(printer.Status(), kStatusSelected | kStatusError);
  ASSERT_EQ(RunTool({"cupsenable", kQueue}, socket_path), 0);
  EXPECT_EQ(printer.Status(), kStatusReady);
  CupsPrinter unknown("no-such-queue");
  EXPECT_EQ(unknown.Status(), kStatusNoPrinter);
}

TEST(CupsWithoutScheduler, IsNoPrinterAndPrintingFailsAtOnce) {
  // No socket exists at this path, so the test cannot reach a scheduler that happens to run on the
  // machine.
  const std::string nowhere =
      (fs::temp_directory_path() / ("gfx-no-cupsd-" + std::to_string(getpid()))).string();
  cupsSetServer(nowhere.c_str());
  CupsPrinter printer(std::nullopt);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(printer.Status(), kStatusNoPrinter);
  std::array<uint8_t, kGraphicsBytes> chart{};
  EXPECT_EQ(printer.PrintScreen(chart), kDeviceNotReady);
  // The limit covers the status query and the print attempt together.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  // The server setting outlives the test and would send later ones to the dead path.
  cupsSetServer(nullptr);
}

TEST(CupsWithoutLibrary, IsNoPrinter) {
  // As where libcups is not installed: the program runs on, and P says there is no printer.
  CupsPrinter printer(std::nullopt, "libcups-not-installed.so.2");
  EXPECT_EQ(printer.Status(), kStatusNoPrinter);
  std::array<uint8_t, kGraphicsBytes> chart{};
  EXPECT_EQ(printer.PrintScreen(chart), kDeviceNotReady);
  EXPECT_EQ(printer.PrintText("text\f"), kDeviceNotReady);
}

}  // namespace
}  // namespace veldrix::platform::host
