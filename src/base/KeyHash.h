/*
 * Each Add folds one word into the running value with shifts of that value and a multiply; floats
 * go in by their bit pattern and pointers by their address.
 */
#pragma once
#include <cstdint>
#include <cstring>

// A 64-bit fingerprint mixed word by word.
class KeyHash {
  public:
    void Add(uint64_t word) {
        Value ^= word + 0x9E3779B97F4A7C15ull + (Value << 6) + (Value >> 2);
        Value *= 0xFF51AFD7ED558CCDull;
    }
    void Add(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(static_cast<uint64_t>(bits));
    }
    void Add(const void* pointer) {
        Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer)));
    }
    // Never zero: a mix that lands on 0 reads as 1.
    uint64_t Result() const { return Value ? Value : 1; }

  private:
    uint64_t Value = 0xCBF29CE484222325ull;
};
