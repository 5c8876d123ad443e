/*
 * Allocates a shared message record and moves the given sender and parameter pointers into it
 * beside the id.
 */
#include "engine/message_data.h"

std::shared_ptr<CMessageData> MakeMessage(int id, std::shared_ptr<CActor> sender,
                                          std::shared_ptr<IParameter> parameter) {
  auto message = std::make_shared<CMessageData>();
  message->id = id;
  message->sender = std::move(sender);
  message->parameter = std::move(parameter);
  return message;
}
