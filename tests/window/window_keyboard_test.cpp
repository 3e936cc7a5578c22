// Keys as SDL delivers them, pushed as events into the window's queue: the (ASCII, scan) pair
// and the shift byte the program gets, the Insert toggle, Alt+Enter and closing the window.
#include "platform/window/window_keyboard.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "platform/window/window_platform.h"
#include "window/window_fixture.h"

namespace veldrix::platform::window {
namespace {

using testing::WindowTest;

class WindowKeyboardTest : public WindowTest {
 protected:
  void PushKey(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t mod, const char* text,
               uint8_t repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = keycode;
    event.key.keysym.mod = mod;
    ASSERT_EQ(session.sdl().SDL_PushEvent(&event), 1);
    if (text == nullptr) return;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", text);
    ASSERT_EQ(session.sdl().SDL_PushEvent(&typed), 1);
  }
  WindowKeyboard keyboard{session};
};

TEST_F(WindowKeyboardTest, KeysWithModifiersGiveTheBiosKeyAndShiftByte) {
  struct Case {
    const char* name;
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    uint16_t mod;
    const char* text;  // what SDL reports as typed, if anything
    uint8_t ascii, scan, shift;
  };
  // clang-format off
  const Case cases[] = {
      {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, "a", 'a', 30, 0},
      {"Shift+a", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, "A", 'A', 30, kShiftLeft},
      {"Caps Lock a", SDL_SCANCODE_A, SDLK_a, KMOD_CAPS, "A", 'A', 30, 0x40},
      {"right Shift+1", SDL_SCANCODE_1, SDLK_1, KMOD_RSHIFT, "!", '!', 2, kShiftRight},
      // A German layout: the key where US keyboards have Y types z; the scan code is the key's.
      {"z on QWERTZ", SDL_SCANCODE_Y, SDLK_z, KMOD_NONE, "z", 'z', 21, 0},
      // A French layout: the 2 key types e acute, code page 437's 130.
      {"e acute", SDL_SCANCODE_2, 0xE9, KMOD_NONE, "\xC3\xA9", 130, 3, 0},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, nullptr, 13, 28, 0},
      {"Ctrl+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, nullptr, 10, 28, kShiftCtrl},
      {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, nullptr, 27, 1, 0},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, nullptr, 8, 14, 0},
      {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, nullptr, 9, 15, 0},
      {"Shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, nullptr, 0, 15, kShiftLeft},
      {"Ctrl+C", SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL, nullptr, 3, 46, kShiftCtrl},
      {"Ctrl+Break", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_RCTRL, nullptr, 0, 0, kShiftCtrl},
      {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, nullptr, 0, 72, 0},
      {"Shift+Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT, nullptr, 0, 72, kShiftLeft},
      {"Ctrl+Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, nullptr, 0, 115, kShiftCtrl},
      {"Ctrl+Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_RCTRL, nullptr, 0, 116, kShiftCtrl},
      {"Ctrl+End", SDL_SCANCODE_END, SDLK_END, KMOD_LCTRL, nullptr, 0, 117, kShiftCtrl},
      {"Ctrl+PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_LCTRL, nullptr, 0, 132, kShiftCtrl},
      {"Ctrl+PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_LCTRL, nullptr, 0, 118, kShiftCtrl},
      {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, nullptr, 0, 83, 0},
      {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, nullptr, 0, 68, 0},
      {"Shift+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT, nullptr, 0, 84, kShiftLeft},
      {"Alt+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LALT, nullptr, 0, 104, kShiftAlt},
      {"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, nullptr, 0, 134, 0},
      // SDL reports the letter of Alt+x as text too; it is not a second key.
      {"Alt+x", SDL_SCANCODE_X, SDLK_x, KMOD_LALT, "x", 0, 45, kShiftAlt},
      {"Alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, "1", 0, 120, kShiftAlt},
      {"keypad 6, Num Lock", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NUM, "6", '6', 77, 0x20},
      {"keypad 6", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NONE, nullptr, 0, 77, 0},
      {"keypad 6, Num Lock, Shift", SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NUM | KMOD_LSHIFT, nullptr,
       0, 77, 0x20 | kShiftLeft},
      {"keypad +", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, "+", '+', 78, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    PushKey(c.scancode, c.keycode, c.mod, c.text);
    const std::optional<KeyPress> press = keyboard.Poll();
    ASSERT_TRUE(press.has_value()) << c.name;
    EXPECT_EQ(press->key, (PcKey{c.ascii, c.scan})) << c.name << ": got " << KeyName(press->key);
    EXPECT_EQ(press->shift, c.shift) << c.name;
    EXPECT_FALSE(keyboard.Poll().has_value()) << c.name << " gave a second key";
  }
}

TEST_F(WindowKeyboardTest, ModifierKeysAndDeadKeysGiveNoKey) {
  PushKey(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, nullptr);
  PushKey(SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT, nullptr);
  // A dead key types nothing by itself; the letter after it brings the accented character.
  PushKey(SDL_SCANCODE_LEFTBRACKET, 0, KMOD_NONE, nullptr);
  PushKey(SDL_SCANCODE_E, SDLK_e, KMOD_NONE, "\xC3\xAA");  // e circumflex, 136
  const std::optional<KeyPress> press = keyboard.Poll();
  ASSERT_TRUE(press.has_value());
  EXPECT_EQ(press->key, (PcKey{136, 18}));
  EXPECT_FALSE(keyboard.Poll().has_value());
}

TEST_F(WindowKeyboardTest, ShiftStateHasTheHeldKeysAndTheInsertToggle) {
  session.sdl().SDL_SetModState(static_cast<SDL_Keymod>(KMOD_LSHIFT | KMOD_RCTRL | KMOD_NUM));
  EXPECT_EQ(keyboard.ShiftState(), kShiftLeft | kShiftCtrl | 0x20);
  session.sdl().SDL_SetModState(KMOD_NONE);

  PushKey(SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, nullptr);
  EXPECT_EQ(keyboard.Poll()->key, (PcKey{0, 82}));
  EXPECT_EQ(keyboard.ShiftState(), kShiftInsert);
  // Held down, Ins repeats as a key but does not flip the toggle again.
  PushKey(SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, nullptr, 1);
  EXPECT_EQ(keyboard.Poll()->key, (PcKey{0, 82}));
  EXPECT_EQ(keyboard.ShiftState(), kShiftInsert);
  PushKey(SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, nullptr);
  keyboard.Poll();
  EXPECT_EQ(keyboard.ShiftState(), 0);
}

TEST_F(WindowKeyboardTest, AltEnterTogglesFullScreenAndIsNoKey) {
  PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, nullptr);
  EXPECT_FALSE(keyboard.Poll().has_value());
  EXPECT_NE(session.sdl().SDL_GetWindowFlags(session.window()) & SDL_WINDOW_FULLSCREEN, 0u);
  PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, nullptr);
  EXPECT_FALSE(keyboard.Poll().has_value());
  EXPECT_EQ(session.sdl().SDL_GetWindowFlags(session.window()) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST_F(WindowKeyboardTest, ClosingTheWindowIsAHangUp) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(session.sdl().SDL_PushEvent(&quit), 1);
  keyboard.WaitForInput(10);
  EXPECT_EQ(closes, 1);
}

TEST_F(WindowKeyboardTest, WaitReturnsWhenAKeyArrivesAndSleepKeepsKeysQueued) {
  WindowClock clock{session};
  PushKey(SDL_SCANCODE_A, SDLK_a, KMOD_NONE, "a");
  clock.Sleep(20);  // the key arrives during a timed wait and stays queued
  const auto start = std::chrono::steady_clock::now();
  keyboard.WaitForInput(5000);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(keyboard.Poll()->key, (PcKey{'a', 30}));
}

}  // namespace
}  // namespace veldrix::platform::window

namespace veldrix::platform::window {
namespace {

// When the program could not start, its screen stays until a key or the window's closing,
// which then only ends the wait (it is no hang-up: the program has ended already).
TEST(WindowPlatformTest, FailedStartHoldsTheScreenUntilAKeyOrClosing) {
  testing::UseOffscreenDrivers("/dev/null");
  for (const Uint32 type : {Uint32{SDL_KEYDOWN}, Uint32{SDL_QUIT}}) {
    WindowPlatform window("veldrix2");
    const Result<void> opened = window.Open();
    ASSERT_TRUE(opened) << opened.error().why;
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    event.key.keysym.sym = SDLK_ESCAPE;
    ASSERT_EQ(window.session().sdl().SDL_PushEvent(&event), 1);
    window.HoldScreen();
    window.Shutdown();
  }
}

}  // namespace
}  // namespace veldrix::platform::window
