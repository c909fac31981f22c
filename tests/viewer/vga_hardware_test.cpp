/*
 * Checks the emulated VGA card and video BIOS through their port and memory calls only. The card
 * tests cover the split read and write banks of the segment select port, six-bit DAC components
 * with an auto-advancing index, the toggling retrace bit and sequencer blanking. The BIOS tests
 * check that a mode set clears memory and reloads the default palette, that an unknown mode
 * changes nothing, and what the display combination call reports.
 */
#include <gtest/gtest.h>

#include "viewer/default_palette.h"
#include "viewer/vga_hardware.h"
#include "viewer/video_bios.h"

namespace {

using rgb = std::array<std::uint8_t, 3>;

TEST(VgaHardware, SegmentSelectHasWriteAndReadBanks) {
  vga_hardware hardware;
  // The low three bits pick the write bank and the next three pick the read bank, so this value
  // gives write bank 5 and read bank 3.
  hardware.out_port(vga_hardware::segment_select_port, 0x40 | 3 << 3 | 5);
  EXPECT_EQ(hardware.write_bank(), 5);
  EXPECT_EQ(hardware.read_bank(), 3);
  hardware.window_write(0x1234, 0x99);
  EXPECT_EQ(hardware.memory_at(5 * 65536 + 0x1234), 0x99);
  // Bank 3 was never written, so it still holds its initial zero.
  EXPECT_EQ(hardware.window_read(0x1234), 0) << "reading goes to bank 3";
  // The read bank is now 5 and the write bank is 0, so the byte written earlier becomes visible
  // through the window.
  hardware.out_port(vga_hardware::segment_select_port, 0x40 | 5 << 3);
  EXPECT_EQ(hardware.window_read(0x1234), 0x99);
  EXPECT_EQ(hardware.in_port(vga_hardware::segment_select_port), 0x40 | 5 << 3);
}

TEST(VgaHardware, DacPortsKeepSixBitsAndAdvance) {
  vga_hardware hardware;
  hardware.out_port(vga_hardware::dac_write_index_port, 254);
  // Six values fill two entries, three components each, with the index moving from 254 to 255.
  // Only the low six bits survive: 0xFF gives 0x3F, 0x41 gives 0x01 and 0x83 gives 0x03.
  for (std::uint8_t value : {0xFF, 0x41, 0x3F, 0x01, 0x02, 0x83}) {
    hardware.out_port(vga_hardware::dac_data_port, value);
  }
  EXPECT_EQ(hardware.dac_entry(254), (rgb{0x3F, 0x01, 0x3F}));
  EXPECT_EQ(hardware.dac_entry(255), (rgb{0x01, 0x02, 0x03}));
}

TEST(VgaHardware, RetraceBitChangesAndSequencerBlanks) {
  vga_hardware hardware;
  bool seen_set = false, seen_clear = false;
  // Taking 64 reads gives the retrace bit time to be seen both set and clear.
  for (int i = 0; i < 64; ++i) {
    const bool set = (hardware.in_port(vga_hardware::input_status_port) & 0x08) != 0;
    seen_set |= set;
    seen_clear |= !set;
  }
  EXPECT_TRUE(seen_set);
  EXPECT_TRUE(seen_clear);
  hardware.out_port(vga_hardware::sequencer_index_port, 1);
  hardware.out_port(vga_hardware::sequencer_data_port, 0x21);
  EXPECT_TRUE(hardware.screen_blanked());
  EXPECT_EQ(hardware.in_port(vga_hardware::sequencer_data_port), 0x21);
}

TEST(VideoBios, ModeSetClearsAndLoadsTheDefaultPalette) {
  struct entry_case {
    int index;
    rgb colour;
  };
  const std::vector<entry_case> defaults = {
      {0, {0, 0, 0}},      {1, {0, 0, 42}},    {6, {42, 21, 0}},   {15, {63, 63, 63}},
      {16, {0, 0, 0}},     {23, {24, 24, 24}}, {31, {63, 63, 63}}, {32, {0, 0, 63}},
      {40, {63, 0, 0}},    {44, {63, 63, 0}},  {48, {0, 63, 0}},   {52, {0, 63, 63}},
      {56, {31, 31, 63}},  {80, {45, 45, 63}}, {104, {0, 0, 28}},  {176, {0, 0, 16}},
      {247, {11, 12, 16}}, {248, {0, 0, 0}},   {255, {0, 0, 0}},
  };
  for (std::uint8_t mode : {0x13, 0x2E, 0x30}) {
    vga_hardware hardware;
    video_bios bios(hardware);
    // The value 0x47 selects write bank 7, so the byte below lands at linear address 7 * 65536 +
    // 10. Entry 1 is also changed, so a palette reload by the mode set shows up.
    hardware.out_port(vga_hardware::segment_select_port, 0x47);
    hardware.window_write(10, 0x55);
    hardware.set_dac_entry(1, 9, 9, 9);
    bios.set_mode(mode);
    EXPECT_EQ(bios.current_mode(), mode);
    EXPECT_EQ(hardware.memory_at(7 * 65536 + 10), 0);
    for (const entry_case& c : defaults) {
      EXPECT_EQ(hardware.dac_entry(c.index), c.colour) << "entry " << c.index;
    }
  }
  EXPECT_EQ(default_vga_palette().size(), 256u);
}

TEST(VideoBios, UnknownModeIsIgnoredAndDisplayCombinationReportsTheMonitor) {
  vga_hardware hardware;
  video_bios bios(hardware);
  bios.set_mode(0x13);
  // Mode 0x6A is not one the BIOS accepts, so the earlier mode stays current.
  bios.set_mode(0x6A);
  EXPECT_EQ(bios.current_mode(), 0x13);
  const auto combination = bios.read_display_combination();
  EXPECT_EQ(combination.function_result, 0x1A);
  EXPECT_EQ(combination.active_display, 8);
  // The reported active display follows the card's display_code field.
  hardware.display_code = 7;
  EXPECT_EQ(bios.read_display_combination().active_display, 7);
}

}  // namespace
