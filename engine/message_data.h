#pragma once
#include <memory>

#include "engine/math/matrix44.h"
#include "platform/fatal_check.h"
#include "engine/math/vector2d.h"

class CActor;

// Parameter type codes that receivers check before reading a value.
enum ParamType { PARAM_INT = 3, PARAM_FLOAT = 5, PARAM_VEC2F = 6, PARAM_MATRIX44 = 12 };

// A message payload: a type code and a shared value of the type the code names.
class IParameter {
 public:
  int GetType() const { return m_Type; }
  std::shared_ptr<void> GetValue() const { return m_Value; }
  void SetValue(std::shared_ptr<void> value) { m_Value = std::move(value); }

 protected:
  IParameter(int type, std::shared_ptr<void> value) : m_Type(type), m_Value(std::move(value)) {}

 private:
  int m_Type;
  std::shared_ptr<void> m_Value;
};

template <typename T, int Code>
class CTypedParameter : public IParameter {
 public:
  static constexpr int kType = Code;
  explicit CTypedParameter(std::shared_ptr<T> value) : IParameter(Code, std::move(value)) {}
  // The value as the type this parameter carries.
  std::shared_ptr<T> Get() const { return std::static_pointer_cast<T>(GetValue()); }
};

using CIntParameter = CTypedParameter<int, PARAM_INT>;
using CFloatParameter = CTypedParameter<float, PARAM_FLOAT>;
using CVec2fParameter = CTypedParameter<CVector2D<float>, PARAM_VEC2F>;
using CMatrix44Parameter = CTypedParameter<CMatrix44, PARAM_MATRIX44>;

// One published message: id, the actor it concerns (if any) and one parameter.
struct CMessageData {
  int id = 0;
  std::shared_ptr<CActor> sender;
  std::shared_ptr<IParameter> parameter;
};

// Builds a message record with its fields in the order every publish site fills them.
std::shared_ptr<CMessageData> MakeMessage(int id, std::shared_ptr<CActor> sender = nullptr,
                                          std::shared_ptr<IParameter> parameter = nullptr);

// Checks that a message carries a parameter of Parameter's type code; a
// mismatch (or a missing parameter) is the fatal check named by `failure`.
template <typename Parameter>
void RequireParameter(const CMessageData& message, const char* failure) {
  if (!message.parameter || message.parameter->GetType() != Parameter::kType) platform::FatalCheck(failure);
}

// Reads a message's parameter as T after RequireParameter.
template <typename Parameter>
auto ReadParameter(const CMessageData& message, const char* failure) {
  RequireParameter<Parameter>(message, failure);
  return std::static_pointer_cast<Parameter>(message.parameter)->Get();
}
