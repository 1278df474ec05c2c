object Form1: TForm1
  Icon.Data = {
    0A1B 2C3D
    4E5F}
  Font.Style = [fsBold, fsItalic]
  Font.Charset = ANSI_CHARSET
end
