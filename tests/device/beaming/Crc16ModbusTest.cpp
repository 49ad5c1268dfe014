/*
 * Compares the CRC under test with the standard's check value, with its starting value on no
 * input, and with a separate bit-by-bit computation. That slow form shares no code with the tested
 * one, so a wrong table entry shows up as a mismatch between the two.
 */
#include "device/beaming/Crc16Modbus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace device {
namespace {

// A bitwise CRC-16/MODBUS, written the slow way, against which the nibble
// table is checked.
uint16_t bitwiseCrc(const std::vector<uint8_t>& bytes) {
    uint16_t crc = 0xFFFF;
    for (const uint8_t byte : bytes) {
        crc ^= byte;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) != 0 ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

TEST(Crc16ModbusTest, CheckValueOfTheNineDigits) {
    const std::string digits = "123456789";
    EXPECT_EQ(crc16Modbus(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()), 0x4B37);
}

TEST(Crc16ModbusTest, EmptyInputGivesTheInitialValue) {
    EXPECT_EQ(crc16Modbus(nullptr, 0), 0xFFFF);
}

TEST(Crc16ModbusTest, MatchesTheBitwiseFormForEverySingleByteAndLongerRuns) {
    for (int value = 0; value < 256; ++value) {
        const std::vector<uint8_t> one{static_cast<uint8_t>(value)};
        EXPECT_EQ(crc16Modbus(one.data(), one.size()), bitwiseCrc(one)) << value;
    }
    std::vector<uint8_t> run;
    for (int i = 0; i < 300; ++i) {
        // 37 is odd, so the low byte takes all 256 values before repeating (11, 48, 85, ...), and
        // the CRC is compared after every added byte.
        run.push_back(static_cast<uint8_t>(i * 37 + 11));
        ASSERT_EQ(crc16Modbus(run.data(), run.size()), bitwiseCrc(run)) << run.size();
    }
}

}  // namespace
}  // namespace device
