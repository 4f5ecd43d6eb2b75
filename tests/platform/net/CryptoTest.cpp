#include "platform/net/Crypto.h"
#include "platform/net/Encoding.h"

#include <gtest/gtest.h>

namespace brenlow {
namespace {

TEST(Crypto, Sha256AndHexMatchThePublishedExample) {
    const std::string hex = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_EQ(encodeHex(sha256("abc")), hex);
    EXPECT_EQ(decodeHex(hex), sha256("abc"));
    EXPECT_FALSE(decodeHex("abc"));
    EXPECT_FALSE(decodeHex("zz"));
}

TEST(Crypto, DesRefusesAWrongKeyLengthAndABadPadding) {
    EXPECT_THROW(desEncrypt("short", "text"), std::invalid_argument);
    // The first block alone deciphers to text that is not padded as its last byte claims.
    for (const std::string block : {"1234567\x09", "12345\x02\x03\x03", "12345678"})
        EXPECT_FALSE(desDecrypt("8 bytes!", desEncrypt("8 bytes!", block).substr(0, 8))) << block;
}

} // namespace
} // namespace brenlow
