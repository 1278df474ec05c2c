object Form1: TForm1
  Caption = 'a'#39'b'#233#55357#56832
  Hint =
    'long' +
    'er'
end
