#pragma once

// What a toy or a packed gift box is worth; the gift packing zone and customers sum it.
class IValued {
 public:
  virtual ~IValued() = default;
  virtual int Value() const = 0;
};
