#include "app/built_in_texts.h"

namespace {

struct TTranslations {
  const wchar_t* ru;
  const wchar_t* es;
};

TTranslations Translations(TBuiltInText text) {
  switch (text) {
    case TBuiltInText::SourceNameUnspellable:
      return {L"Путь к текстовому файлу содержит буквы, которых нет в кодировке Windows, и его нельзя передать "
              L"конвертеру. Переименуйте файл или папку либо перенесите файл в другую папку.",
              L"La ruta del archivo de texto contiene letras que la codificación de Windows no admite y no se puede "
              L"pasar al conversor. Cambie el nombre del archivo o de la carpeta, o mueva el archivo a otra carpeta."};
    case TBuiltInText::OutputNameUnspellable:
      return {L"Путь к файлу игры содержит буквы, которых нет в кодировке Windows, и его нельзя передать "
              L"конвертеру. Выберите другое имя или другую папку либо переименуйте папку.",
              L"La ruta del archivo de juego contiene letras que la codificación de Windows no admite y no se puede "
              L"pasar al conversor. Elija otro nombre u otra carpeta, o cambie el nombre de la carpeta."};
    case TBuiltInText::TypedPasswordUnspellable:
      return {L"Пароль содержит буквы, которых нет в кодировке Windows: конвертер получил бы другой пароль. "
              L"Введите пароль другими буквами.",
              L"La contraseña contiene letras que la codificación de Windows no admite: el conversor recibiría otra "
              L"contraseña. Escriba la contraseña con otras letras."};
    case TBuiltInText::SavedPasswordUnspellable:
      return {L"Пароль из файла config.ini содержит буквы, которых нет в кодировке Windows, и его нельзя передать "
              L"конвертеру. Введите пароль в поле или исправьте его в config.ini.",
              L"La contraseña del archivo config.ini contiene letras que la codificación de Windows no admite y no se "
              L"puede pasar al conversor. Escriba una contraseña en el campo o corríjala en config.ini."};
    case TBuiltInText::SavedPasswordUnread:
      return {L"Файл config.ini не удалось прочитать при запуске, поэтому пароль по умолчанию неизвестен. "
              L"Введите пароль в поле.",
              L"No se pudo leer el archivo config.ini al iniciar el programa, así que no se conoce la contraseña "
              L"predeterminada. Escriba una contraseña en el campo."};
    case TBuiltInText::SavedPasswordAtStartUp:
      return {L"Пароль в файле %s содержит буквы, которых нет в кодировке Windows, и его нельзя передать "
              L"конвертеру. Поле пароля оставлено пустым",
              L"La contraseña del archivo %s contiene letras que la codificación de Windows no admite y no se puede "
              L"pasar al conversor. El campo de la contraseña se ha dejado vacío"};
    case TBuiltInText::SeveralFilesDropped:
      return {L"На окно перетащено несколько файлов. Перетащите один файл.",
              L"Se han arrastrado varios archivos a la ventana. Arrastre un solo archivo."};
    case TBuiltInText::SeveralFilesGiven:
      return {L"Программа запущена с несколькими файлами в командной строке, а открывает один. Путь, в котором "
              L"есть пробелы, нужно заключить в кавычки.",
              L"El programa se inició con varios archivos en la línea de comandos, pero abre uno solo. Una ruta con "
              L"espacios debe ir entre comillas."};
    case TBuiltInText::FolderGiven:
      return {L"%s — это папка, а не файл.", L"%s es una carpeta, no un archivo."};
    case TBuiltInText::NoFileGiven:
      return {L"Файл %s не найден.", L"No se encuentra el archivo %s."};
  }
  return {L"", L""};
}

}  // namespace

std::wstring BuiltInText(TBuiltInText text, const std::wstring& langCode) {
  const TTranslations translations = Translations(text);
  return langCode == L"es" ? translations.es : translations.ru;
}

std::wstring BuiltInText(TBuiltInText text, const std::wstring& langCode, const std::wstring& argument) {
  std::wstring message = BuiltInText(text, langCode);
  return message.replace(message.find(L"%s"), 2, argument);
}
